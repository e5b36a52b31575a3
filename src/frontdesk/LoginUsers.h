#pragma once

#include "shared/StatoGlobale.h"

#include <QString>
#include <QStringList>

#include <cstdint>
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
        QString errore;   // why the users could not be read ("" when they were)
    };
    // The list offered (CaricaUtenti): the remembered name is shown when a user of exactly that
    // name (letter case included) exists, else "Amministratore". A read that fails lists nobody,
    // shows "Amministratore" and says why in `errore`.
    Elenco CaricaUtenti(const QString &nomeRicordato) const;

    // The user's stored password (LeggiPasswordUtente): "" when the user has none, nothing when it
    // cannot be read (then no typed text matches).
    std::optional<QString> LeggiPasswordUtente(const QString &nome) const;

    // The user's row as the login reads it when "Accedi" is pressed, in one reading: the stored
    // password ("" for none), the switch and the flags. The built-in administrator is no row of
    // TabellaUtenti: his password is the settings row's, and no row's switch or flag is his.
    struct Riga {
        bool esiste = false; // the administrator's always
        QString password;
        bool nonAttivo = false;
        shared::StatoGlobale::Permessi permessi;
    };
    // Nothing when the archive could not be read; then `errore` tells why.
    std::optional<Riga> leggiRiga(const QString &nome, QString *errore = nullptr) const;

    // Whether the typed password matches: a hash as a hash, a password stored as typed exactly,
    // no password only an empty box; an unreadable one never.
    static bool passwordMatches(const std::optional<QString> &stored, const QString &typed);
    // Replaces a password an older archive holds as typed by its hash, once it has matched; only
    // while the row still holds `matched`, never a password another workstation has just set.
    void storeHashed(const QString &nome, const QString &typed, const QString &matched) const;

    enum class Esito {
        Ok,
        NomeVuoto,      // no name shown
        Sconosciuto,    // no row of that name (deleted at another workstation since the list)
        NonAttivo,
        PasswordErrata,
        Illeggibile,    // the user's row or the administrator's password could not be read
    };
    // The login (Accedi_Click without the form), on the row as stored now: another workstation
    // may have changed the password, the switch or the rights, or deleted the user, since the
    // name was chosen. On success the current user, the administrator flags and the permission
    // flags of `stato` are set, and a password kept as typed is hashed. `errore` takes why the
    // archive could not be read.
    Esito Accedi(const QString &nome, const QString &typed, shared::StatoGlobale &stato, QString *errore = nullptr) const;
    static QString message(Esito esito); // the error box's text, "" for Ok
    // The same, with why the archive could not be read on a line of its own.
    static QString message(Esito esito, const QString &errore);
    static constexpr const char *TestoIlleggibile = "Attenzione, PROBLEMI DI ACCESSO AI DATI: l'archivio non può essere letto.";

    // The logout: nobody is logged in, no administrator flag and no permission flag stands, until
    // the next login sets them.
    static void FineSessione(shared::StatoGlobale &stato);
    // The session under way, by number: every logout gives the next session another one, so that
    // work begun under a session (an exchange waiting for its client, a reading of the
    // switchboard's line) sees, before it writes, that its user has left.
    static std::uint64_t NumeroSessione();
    // Whether the session numbered `numero` still stands, with its user logged in.
    static bool SessioneInCorso(const shared::StatoGlobale &stato, std::uint64_t numero);

private:
    QString m_percorso;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::frontdesk
