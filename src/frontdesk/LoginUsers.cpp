#include "frontdesk/LoginUsers.h"

#include "frontdesk/UserPermissions.h"

#include "core/Passwords.h"
#include "db/Database.h"
#include "shared/GestoreErrori.h"

#include <stdexcept>

namespace vm::frontdesk {

using db::Database;
using db::Recordset;

namespace {

const QString kUserRow = QStringLiteral("SELECT * FROM TabellaUtenti WHERE Utente = ? ORDER BY Indice");
const QString kSettingsRow = QStringLiteral("SELECT * FROM Configurazioni WHERE Indice > ? ORDER BY Indice");

} // namespace

LoginUsers::LoginUsers(QString percorsoArchivio, shared::GestoreErrori &errori)
    : m_percorso(std::move(percorsoArchivio)), m_errori(errori)
{
}

LoginUsers::Elenco LoginUsers::CaricaUtenti(const QString &nomeRicordato) const
{
    Elenco elenco;
    bool trovato = false;
    bool righe = false;
    if (const std::optional<Database> db = m_errori.open(m_percorso)) {
        m_errori.step([&] {
            elenco.nomi.clear();
            trovato = righe = false;
            const QStringList nomi = db->columnTexts(QStringLiteral("SELECT Utente FROM TabellaUtenti ORDER BY Utente"));
            righe = !nomi.isEmpty();
            for (const QString &nome : nomi) {
                if (nome.isEmpty())
                    continue;
                elenco.nomi << nome;
                if (!nomeRicordato.isEmpty() && nome == nomeRicordato)
                    trovato = true;
            }
        });
    }
    if (righe)
        elenco.nomi << QString::fromLatin1(UserPermissions::Amministratore);
    elenco.mostrato = trovato ? nomeRicordato : QString::fromLatin1(UserPermissions::Amministratore);
    return elenco;
}

std::optional<QString> LoginUsers::LeggiPasswordUtente(const QString &nome) const
{
    const std::optional<Database> db = m_errori.open(m_percorso);
    if (!db)
        return std::nullopt;
    std::optional<QString> stored;
    const bool read = m_errori.step([&] {
        const Recordset rs = UserPermissions::isAdministrator(nome)
                                 ? db->openRecordset(kSettingsRow, {0})
                                 : db->openRecordset(kUserRow, {nome});
        stored = rs.eof() ? QString() : rs.value(QStringLiteral("Password")).toString();
    });
    return read ? stored : std::nullopt;
}

bool LoginUsers::UtenteAttivo(const QString &nome) const
{
    const std::optional<Database> db = m_errori.open(m_percorso);
    if (!db)
        return false;
    bool attivo = false;
    m_errori.step([&] {
        const Recordset rs = db->openRecordset(kUserRow, {nome});
        attivo = rs.eof() || rs.value(QStringLiteral("NonAttivo")).toDouble() != 1;
    });
    return attivo;
}

void LoginUsers::PermessiUtente(const QString &nome, shared::StatoGlobale::Permessi &permessi) const
{
    UserPermissions::clear(permessi);
    const std::optional<Database> db = m_errori.open(m_percorso);
    if (!db)
        return;
    m_errori.step([&] {
        const Recordset rs = db->openRecordset(kUserRow, {nome});
        if (!rs.eof())
            UserPermissions::load(rs, permessi);
    });
}

bool LoginUsers::passwordMatches(const std::optional<QString> &stored, const QString &typed)
{
    if (!stored)
        return false;
    if (stored->isEmpty())
        return typed.isEmpty();
    return core::Passwords::verify(*stored, typed);
}

void LoginUsers::storeHashed(const QString &nome, const QString &typed, const QString &matched) const
{
    QString hash;
    try {
        hash = core::Passwords::hash(typed);
    } catch (const std::runtime_error &) {
        return; // kept as it is; the next login tries again
    }
    const bool admin = UserPermissions::isAdministrator(nome);
    m_errori.write(m_percorso, QStringLiteral("Attenzione, la password non è stata aggiornata."),
                   [&](const Database &db) {
                       Recordset rs = admin ? db.openRecordset(kSettingsRow, {0}) : db.openRecordset(kUserRow, {nome});
                       if (rs.eof() || rs.value(QStringLiteral("Password")).toString() != matched)
                           return;
                       rs.edit();
                       rs.setValue(QStringLiteral("Password"), hash);
                       rs.update();
                   });
}

LoginUsers::Esito LoginUsers::Accedi(const QString &nome, const QString &typed, const std::optional<QString> &stored,
                                     shared::StatoGlobale &stato) const
{
    if (nome.isEmpty())
        return Esito::NomeVuoto;
    // The row is read again now: another workstation may have changed it since the name was chosen.
    if (!UtenteAttivo(nome))
        return Esito::NonAttivo;
    if (!passwordMatches(stored, typed))
        return Esito::PasswordErrata;
    if (stored && !stored->isEmpty() && core::Passwords::needsRehash(*stored))
        storeHashed(nome, typed, *stored);

    stato.programma.UtenteCorrente = nome;
    UserPermissions::clear(stato.permessi);
    const bool admin = UserPermissions::isAdministrator(nome);
    stato.programma.UtenteAmministratore = admin;
    stato.programma.PasswordAmministratoreVerificata = admin;
    if (!admin)
        PermessiUtente(nome, stato.permessi);
    return Esito::Ok;
}

void LoginUsers::FineSessione(shared::StatoGlobale &stato)
{
    stato.programma.UtenteCorrente.clear();
    stato.programma.UtenteAmministratore = false;
    stato.programma.PasswordAmministratoreVerificata = false;
    UserPermissions::clear(stato.permessi);
}

QString LoginUsers::message(Esito esito)
{
    switch (esito) {
    case Esito::NomeVuoto:
        return QStringLiteral("Selezionare un utente!");
    case Esito::NonAttivo:
        return QStringLiteral("Attenzione, Utente non attivo");
    case Esito::PasswordErrata:
        return QStringLiteral("Password errata!");
    case Esito::Ok:
        break;
    }
    return QString();
}

} // namespace vm::frontdesk
