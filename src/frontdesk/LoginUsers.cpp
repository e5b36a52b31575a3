/*
 * Checks a name and password against the archive and, when they pass, fills the global state with
 * the user and rights. The administrator takes a separate path throughout, through the settings
 * row instead of the user table. Reads run as steps that may be repeated, so each one resets its
 * results before filling them. A logout wipes the state and moves a process-wide session number
 * on, by which longer work can tell that its user has left.
 */
#include "frontdesk/LoginUsers.h"

#include "frontdesk/LetturaAvvio.h"
#include "frontdesk/UserPermissions.h"

#include "core/Passwords.h"
#include "db/Database.h"
#include "shared/GestoreErrori.h"

#include <atomic>
#include <stdexcept>

namespace vm::frontdesk {

using db::Database;
using db::Recordset;

namespace {

const QString kUserRow = QStringLiteral("SELECT * FROM TabellaUtenti WHERE Utente = ? ORDER BY Indice");
// Bound to 0 by its callers, this takes the first row with a positive Indice.
const QString kSettingsRow = QStringLiteral("SELECT * FROM Configurazioni WHERE Indice > ? ORDER BY Indice");
// An archive without its settings table holds no administrator password: the main window makes
// the table again as it loads.
const QString kSettingsTable = QStringLiteral("Configurazioni");

} // namespace

// The error routine is held by reference and must outlive this object.
LoginUsers::LoginUsers(QString percorsoArchivio, shared::GestoreErrori &errori)
    : m_percorso(std::move(percorsoArchivio)), m_errori(errori)
{
}

LoginUsers::Elenco LoginUsers::CaricaUtenti(const QString &nomeRicordato) const
{
    Elenco elenco;
    bool trovato = false;
    bool righe = false;
    // A table that cannot be read is no empty table: it is told, and the administrator, who is
    // no row of it, is the name shown.
    elenco.errore = LetturaAvvio(m_errori, [&] {
        // A retry runs the whole step again; without the reset, names from a broken attempt would
        // appear twice.
        elenco.nomi.clear();
        trovato = righe = false;
        const Database db = Database::open(m_percorso);
        const QStringList nomi = db.columnTexts(QStringLiteral("SELECT Utente FROM TabellaUtenti ORDER BY Utente"));
        // Rows with a blank name count here though they are not listed, so the administrator is
        // still offered when no other name is.
        righe = !nomi.isEmpty();
        for (const QString &nome : nomi) {
            if (nome.isEmpty())
                continue;
            elenco.nomi << nome;
            if (!nomeRicordato.isEmpty() && nome == nomeRicordato)
                trovato = true;
        }
    });
    // The last attempt may have failed halfway, so its partial results are dropped.
    if (!elenco.errore.isEmpty()) {
        elenco.nomi.clear();
        trovato = righe = false;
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
        // From here the value means "no password"; a missing table or row leaves it so.
        stored = QString();
        if (UserPermissions::isAdministrator(nome) && !db->tableExists(kSettingsTable))
            return;
        const Recordset rs = UserPermissions::isAdministrator(nome)
                                 ? db->openRecordset(kSettingsRow, {0})
                                 : db->openRecordset(kUserRow, {nome});
        stored = rs.eof() ? QString() : rs.value(QStringLiteral("Password")).toString();
    });
    // A failed step gives nothing, even if an attempt had already set the empty text.
    return read ? stored : std::nullopt;
}

std::optional<LoginUsers::Riga> LoginUsers::leggiRiga(const QString &nome, QString *errore) const
{
    const bool admin = UserPermissions::isAdministrator(nome);
    Riga riga;
    const QString fallita = LetturaAvvio(m_errori, [&] {
        riga = Riga();
        const Database db = Database::open(m_percorso);
        // Set before the table test, so the administrator exists even without a settings table,
        // with an empty password.
        riga.esiste = admin;
        if (admin && !db.tableExists(kSettingsTable))
            return;
        const Recordset rs = admin ? db.openRecordset(kSettingsRow, {0}) : db.openRecordset(kUserRow, {nome});
        riga.esiste = admin || !rs.eof();
        if (rs.eof())
            return;
        riga.password = rs.value(QStringLiteral("Password")).toString();
        // Leaves before the switch and the flags, which the settings row does not supply.
        if (admin)
            return;
        riga.nonAttivo = rs.value(QStringLiteral("NonAttivo")).toDouble() == 1;
        UserPermissions::load(rs, riga.permessi);
    });
    if (!fallita.isEmpty()) {
        if (errore)
            *errore = fallita;
        return std::nullopt;
    }
    return riga;
}

bool LoginUsers::passwordMatches(const std::optional<QString> &stored, const QString &typed)
{
    if (!stored)
        return false;
    // An empty password is settled here and never reaches the hash check.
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
        // Failing to hash does not undo the login, as the password has already matched.
        return; // kept as it is; the next login tries again
    }
    const bool admin = UserPermissions::isAdministrator(nome);
    m_errori.write(m_percorso, QStringLiteral("Attenzione, la password non è stata aggiornata."),
                   [&](const Database &db) {
                       Recordset rs = admin ? db.openRecordset(kSettingsRow, {0}) : db.openRecordset(kUserRow, {nome});
                       // The row is read again inside the write: if it no longer holds the text
                       // that matched, the new value stays.
                       if (rs.eof() || rs.value(QStringLiteral("Password")).toString() != matched)
                           return;
                       rs.edit();
                       rs.setValue(QStringLiteral("Password"), hash);
                       rs.update();
                   });
}

// The checks run from name to row to switch to password, and the first to fail decides the result.
// A refused login leaves the global state as it was.
LoginUsers::Esito LoginUsers::Accedi(const QString &nome, const QString &typed, shared::StatoGlobale &stato,
                                     QString *errore) const
{
    if (nome.isEmpty())
        return Esito::NomeVuoto;
    const std::optional<Riga> riga = leggiRiga(nome, errore);
    if (!riga)
        return Esito::Illeggibile;
    if (!riga->esiste)
        return Esito::Sconosciuto;
    if (riga->nonAttivo)
        return Esito::NonAttivo;
    if (!passwordMatches(riga->password, typed))
        return Esito::PasswordErrata;
    // No password stays no password; hashing it would store a text where an empty one is expected.
    if (!riga->password.isEmpty() && core::Passwords::needsRehash(riga->password))
        storeHashed(nome, typed, riga->password);

    stato.programma.UtenteCorrente = nome;
    const bool admin = UserPermissions::isAdministrator(nome);
    stato.programma.UtenteAmministratore = admin;
    stato.programma.PasswordAmministratoreVerificata = admin;
    // The administrator gets default-built flags, so his rights must be tested through the
    // administrator flag.
    stato.permessi = admin ? shared::StatoGlobale::Permessi() : riga->permessi;
    return Esito::Ok;
}

namespace {

// Atomic, so it can be read and raised from different threads. Counting starts at 1, which leaves
// 0 free of any session at the start.
std::atomic<std::uint64_t> numeroSessioneLogin{1};

} // namespace

std::uint64_t LoginUsers::NumeroSessione()
{
    return numeroSessioneLogin.load();
}

bool LoginUsers::SessioneInCorso(const shared::StatoGlobale &stato, std::uint64_t numero)
{
    // Both tests are needed. After a logout the number goes from 1 to 2, so work begun under 1
    // stops; a caller holding 2 is refused until someone logs in.
    return numero == NumeroSessione() && !stato.programma.UtenteCorrente.isEmpty();
}

void LoginUsers::FineSessione(shared::StatoGlobale &stato)
{
    // Only a logout raises the number; a login keeps the one it finds.
    ++numeroSessioneLogin;
    stato.programma.UtenteCorrente.clear();
    stato.programma.UtenteAmministratore = false;
    stato.programma.PasswordAmministratoreVerificata = false;
    UserPermissions::clear(stato.permessi);
}

QString LoginUsers::message(Esito esito)
{
    switch (esito) {
    case Esito::NomeVuoto:
    // A deleted user gets the same text as an empty name.
    case Esito::Sconosciuto:
        return QStringLiteral("Selezionare un utente!");
    case Esito::NonAttivo:
        return QStringLiteral("Attenzione, Utente non attivo");
    case Esito::PasswordErrata:
        return QStringLiteral("Password errata!");
    case Esito::Illeggibile:
        return QString::fromUtf8(TestoIlleggibile);
    case Esito::Ok:
        break;
    }
    return QString();
}

QString LoginUsers::message(Esito esito, const QString &errore)
{
    const QString testo = message(esito);
    // The reason is added only to the unreadable case; with any other result it is ignored.
    return errore.isEmpty() || esito != Esito::Illeggibile ? testo : testo + QStringLiteral("\r\n\r\nERRORE: ") + errore;
}

} // namespace vm::frontdesk
