#pragma once

#include "shared/StatoGlobale.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::frontdesk {

// The users who may log in (TabellaUtenti and the built-in "Amministratore", whose password is
// the settings row's), their stored passwords and their permissions. Each call opens the archive
// and closes it again; failures go to the shared error routine.
class LoginUsers
{
public:
    LoginUsers(QString percorsoArchivio, shared::GestoreErrori &errori);

    struct Elenco {
        QStringList nomi; // the users in name order, then "Amministratore"; empty with no users
        QString mostrato; // the name to show
    };
    // The list offered (CaricaUtenti): the remembered name is shown when a user of exactly that
    // name (letter case included) exists, else "Amministratore".
    Elenco CaricaUtenti(const QString &nomeRicordato) const;

    // The user's stored password (LeggiPasswordUtente): "" when the user has none, nothing when it
    // cannot be read (then no typed text matches).
    std::optional<QString> LeggiPasswordUtente(const QString &nome) const;

    // False when the user's row is marked not active, or cannot be read (UtenteAttivo).
    bool UtenteAttivo(const QString &nome) const;

    // The user's flags from the row of that name; all lowered without one (PermessiUtente).
    void PermessiUtente(const QString &nome, shared::StatoGlobale::Permessi &permessi) const;

    // Whether the typed password matches: a hash as a hash, a password stored as typed exactly,
    // no password only an empty box; an unreadable one never.
    static bool passwordMatches(const std::optional<QString> &stored, const QString &typed);
    // Replaces a password an older archive holds as typed by its hash, once it has matched; only
    // while the row still holds `matched`, never a password another workstation has just set.
    void storeHashed(const QString &nome, const QString &typed, const QString &matched) const;

    enum class Esito { Ok, NomeVuoto, NonAttivo, PasswordErrata };
    // The login (Accedi_Click without the form): on success the current user, the administrator
    // flags and the permission flags of `stato` are set, and a password kept as typed is hashed.
    Esito Accedi(const QString &nome, const QString &typed, const std::optional<QString> &stored,
                 shared::StatoGlobale &stato) const;
    static QString message(Esito esito); // the error box's text, "" for Ok

    // The logout: nobody is logged in, no administrator flag and no permission flag stands, until
    // the next login sets them.
    static void FineSessione(shared::StatoGlobale &stato);

private:
    QString m_percorso;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::frontdesk
