/*
 * Lists, checks, saves and deletes the users of TabellaUtenti. elenco gives the records to show
 * and, on request, the raw rows behind them; the caller passes those rows back to registra or
 * elimina, where they are compared with what the archive holds by then. registra makes its checks
 * and the password hash first and opens the write last, repeating the name test inside it. Both
 * writes go through RegistrazioneRiga with the fields declared in dichiarato().
 */
#include "settings/ArchivioUtenti.h"

#include "settings/CampiUtente.h"

#include "db/Database.h"
#include "db/TextRules.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRiga.h"

#include <optional>
#include <stdexcept>

namespace vm::settings {

using db::Database;
using db::Recordset;

namespace {

// Leaving out the row's own key lets a user be saved again under an unchanged name. A new user has
// key 0, which leaves out none of the listed rows, as their keys are above 0.
const QString kOthersNamed = QStringLiteral("SELECT Indice FROM TabellaUtenti WHERE Utente = ? AND Indice <> ?");

// The built-in administrator is no row of the table: no row may bear a name that the archive
// compares equal to his ("amministratore", "Amministratore " with a blank after it), whose
// switch or flags a lookup by name would then take for his.
bool nomeDellAmministratore(const QString &nome)
{
    return db::TextRules::compare(nome, QString::fromLatin1(shared::ControlloPermessi::Amministratore)) == 0;
}

SchedaUtente leggi(const Recordset &rs)
{
    SchedaUtente s;
    s.indice = ArchivioUtenti::Long(rs.value(QStringLiteral("Indice")).toLong());
    s.nome = rs.value(QStringLiteral("Utente")).toString();
    s.password = rs.value(QStringLiteral("Password")).toString();
    // Only a stored 1 reads as on, here and for the permissions below; the save writes back 1 or
    // 0.
    s.nonAttivo = rs.value(CampiUtente::nonAttivo()).toDouble() == 1;
    for (const CampiUtente::Permesso &p : CampiUtente::permessi())
        if (rs.value(p.campo).toDouble() == 1)
            s.permessi.insert(p.campo);
    return s;
}

} // namespace

const shared::TabellaRecord &ArchivioUtenti::dichiarato()
{
    // Built once, at the first call. The permission columns come from CampiUtente::permessi(), the
    // same list that leggi and registra walk, so a permission added there is loaded, saved and
    // compared without a change here.
    static const shared::TabellaRecord t = [] {
        shared::TabellaRecord d(QStringLiteral("TabellaUtenti"));
        d.proprie(shared::TipoValore::Testo, {"Utente", "Password"});
        // The Latin-1 bytes live only until the end of this statement, as do those in the loop
        // below.
        d.proprie(shared::TipoValore::Intero, {CampiUtente::nonAttivo().toLatin1().constData()});
        for (const CampiUtente::Permesso &p : CampiUtente::permessi())
            d.proprie(shared::TipoValore::Intero, {p.campo.toLatin1().constData()});
        return d;
    }();
    return t;
}

ArchivioUtenti::ArchivioUtenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<SchedaUtente> ArchivioUtenti::elenco(shared::RigheCaricate *lettura) const
{
    QList<SchedaUtente> utenti;
    const std::optional<Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return utenti;
    m_errori.step([&] {
        // Starts from an empty list, so that a step run again would not list the users twice.
        utenti.clear();
        // One snapshot covers both reads. Without it a change made between them could show the
        // operator one value and give the save another to compare with.
        const db::ReadSnapshot istantanea(*db);
        if (lettura)
            *lettura = shared::RigheCaricate::leggi(*db, {QStringLiteral("TabellaUtenti"), QStringLiteral("Indice > ?"), {0}});
        Recordset rs = db->openRecordset(QStringLiteral("SELECT * FROM TabellaUtenti WHERE Indice > ? ORDER BY Indice"), {0});
        for (; !rs.eof(); rs.moveNext())
            utenti << leggi(rs);
    });
    return utenti;
}

// False also when the archive cannot be opened, so false alone does not prove the name free;
// registra tests it again in its write.
bool ArchivioUtenti::ControllaEsistenzaUtente(const QString &nome, Long indice) const
{
    const std::optional<Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return !db->openRecordset(kOthersNamed, {nome, indice}).eof(); });
}

ArchivioUtenti::Risultato ArchivioUtenti::registra(const SchedaUtente &scheda, const PasswordInserita &password,
                                                   const shared::RigheCaricate &caricata,
                                                   std::optional<shared::AltraPostazione::Scontro> *scontro) const
{
    // The first check that fails decides the outcome: name empty, administrator's name, name
    // taken, then the password rules.
    Risultato r;
    if (scheda.nome.isEmpty()) {
        r.esito = Esito::NomeVuoto;
    } else if (nomeDellAmministratore(scheda.nome)) {
        r.esito = Esito::Amministratore;
    } else if (ControllaEsistenzaUtente(scheda.nome, scheda.indice)) {
        r.esito = Esito::Esistente;
    } else if (const QString regola = password.controllo(); !regola.isEmpty()) {
        // Returns at once because the text comes from the rule itself; messaggio() has none for
        // this outcome.
        r.esito = Esito::PasswordNonValida;
        r.messaggio = regola;
        return r;
    } else {
        r.esito = Esito::Registrato;
    }
    if (r.esito != Esito::Registrato) {
        r.messaggio = messaggio(r.esito);
        return r;
    }

    // The hash is made before the archive is locked for the write.
    QString nuova;
    // A password that cannot be hashed ends the save here, with nothing written.
    try {
        nuova = password.valore(scheda.password);
    } catch (const std::runtime_error &) {
        r.esito = Esito::NonRegistrato;
        r.messaggio = QStringLiteral("Attenzione, l'utente non è stato registrato: la password non può essere cifrata.");
        return r;
    }

    // These three carry the results out of the write, which itself reports only whether it went
    // through.
    bool doppio = false;
    Long indice = 0;
    std::optional<shared::AltraPostazione::Scontro> altrove;
    // Named as the list showed it.
    const shared::AltraPostazione::Record record{
        QStringLiteral("l'utente ") + caricata.valore(scheda.indice, QStringLiteral("Utente")).toString(), false};
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, l'utente non è stato registrato."),
        [&](const Database &db) {
            // Cleared at the start, so that a clash found by an earlier run of this write could
            // not outlive it.
            altrove.reset();
            doppio = !db.openRecordset(kOthersNamed, {scheda.nome, scheda.indice}).eof();
            if (doppio)
                return; // another workstation has just saved the name
            // The row as it should stand after the save. The password is set only in the cases
            // below; otherwise it is left out of the comparison.
            shared::RigaRecord adesso(dichiarato(), scheda.indice);
            adesso.imposta(QStringLiteral("Utente"), scheda.nome).imposta(CampiUtente::nonAttivo(), scheda.nonAttivo ? 1 : 0);
            for (const CampiUtente::Permesso &p : CampiUtente::permessi())
                adesso.imposta(p.campo, scheda.permesso(p.campo) ? 1 : 0);
            // A password left alone is compared all the same when the row was loaded, and written back
            // as the row the save stands on holds it (as loaded, or as stored when the operator was asked).
            if (!password.invariata())
                adesso.imposta(QStringLiteral("Password"), nuova);
            else if (caricata.contiene(scheda.indice))
                adesso.imposta(QStringLiteral("Password"), caricata.valore(scheda.indice, QStringLiteral("Password")));
            shared::RegistrazioneRiga::Opzioni opzioni;
            // A row added again (under a new key) gets the password read.
            opzioni.campi = [&](Recordset &rs, bool aggiunta) {
                if (aggiunta)
                    rs.setValue(QStringLiteral("Password"), nuova);
            };
            shared::RegistrazioneRiga::Esito esito =
                shared::RegistrazioneRiga::registra(db, dichiarato(), caricata, {db::Value(scheda.indice), adesso, {}}, record, opzioni);
            altrove = std::move(esito.scontro);
            indice = Long(esito.chiave);
        });
    // A write that went through may still have saved nothing: after a clash or a taken name
    // scritto is true as well. The clash and the name are therefore tested before success is
    // assumed. r.esito is still Registrato from the checks, so the last branch only adds the key.
    if (scritto && altrove) {
        r.esito = Esito::AltraPostazione;
        if (scontro)
            *scontro = std::move(altrove);
    } else if (doppio) {
        r.esito = Esito::Esistente;
        r.messaggio = messaggio(r.esito);
    } else if (!scritto) {
        r.esito = Esito::NonRegistrato;
    } else {
        r.indice = indice;
    }
    return r;
}

// RegistrazioneRiga::elimina does the whole work, from opening the archive to filling in the
// conflict. The user is named in its messages as the list showed him, even if renamed elsewhere
// since.
bool ArchivioUtenti::elimina(Long indice, const shared::RigheCaricate &caricata,
                             std::optional<shared::AltraPostazione::Conflitto> *conflitto) const
{
    const shared::AltraPostazione::Record record{
        QStringLiteral("l'utente ") + caricata.valore(indice, QStringLiteral("Utente")).toString(), false};
    return shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                              QStringLiteral("Attenzione, l'utente non è stato cancellato."), dichiarato(), caricata,
                                              db::Value(indice), record, conflitto);
}

QString ArchivioUtenti::messaggio(Esito esito)
{
    // Without a default case, a compiler can warn when a new outcome is not handled here. The last
    // four have no fixed text: registra fills in the password rule's, and a clash is told through
    // scontro.
    switch (esito) {
    case Esito::NomeVuoto:
        return QStringLiteral("Attenzione un nome all'utente");
    case Esito::Amministratore:
        return QStringLiteral("Attenzione l'utente amministratore già esiste, impossibile crearne un'altro!");
    case Esito::Esistente:
        return QStringLiteral("Attenzione, utente già esistente");
    case Esito::Registrato:
    case Esito::PasswordNonValida:
    case Esito::NonRegistrato:
    case Esito::AltraPostazione:
        break;
    }
    return QString();
}

} // namespace vm::settings
