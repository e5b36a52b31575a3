/*
 * Loads, saves and deletes the companies of ConfigurazioneMultiAzienda, found by their code.
 * carica gives the record to show and the raw row behind it; the form passes that row back to
 * registra or elimina, which compare it with the stored one to notice a change made elsewhere.
 * registra can return the row as just written, ready to be compared at the next save. One code is
 * reserved: it is left out of the list and refused by the save. The logo travels apart from the
 * other fields, as a file on disk.
 */
#include "settings/Aziende.h"

#include "settings/MultiAzienda.h"

#include "db/Database.h"
#include "db/TextRules.h"
#include "shared/CampiBinari.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include <QFileInfo>

namespace vm::settings {

using db::Database;
using db::Recordset;

namespace {

// Should several rows bear the same code, the order makes load, save and delete all work on the
// one with the lowest key.
const QString kSchedaAzienda = QStringLiteral("SELECT * FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ? ORDER BY Indice");
const QString kLogo = QStringLiteral("Logo");

QString riservato()
{
    return QString::fromLatin1(MultiAzienda::CodiceBackup);
}

// Takes a copy because the loop shortens it. Leading blanks are kept, so a code that starts with
// one is not the reserved one.
bool eRiservato(QString codice)
{
    // As the archive compares codes: without regard to case, trailing blanks ignored.
    while (codice.endsWith(u' '))
        codice.chop(1);
    return codice.compare(riservato(), Qt::CaseInsensitive) == 0;
}

shared::RigheCaricate::Selezione rigaAzienda(std::int64_t indice)
{
    return {QStringLiteral("ConfigurazioneMultiAzienda"), QStringLiteral("Indice = ?"), {indice}};
}

} // namespace

// The fields a save writes and compares, built once at the first call.
const shared::TabellaRecord &Aziende::dichiarata()
{
    using shared::TipoValore;
    static const shared::TabellaRecord t =
        shared::TabellaRecord(QStringLiteral("ConfigurazioneMultiAzienda"))
            .proprie(TipoValore::Testo, {"CodiceAzienda", "RagSociale", "Indirizzo", "Cap", "Comune", "Provincia", "Piva", "CodFis", "Tel",
                                         "Fax", "Banca", "Cab", "Abi", "Cin", "CC", "Iban", "Agenzia"})
            .proprie(TipoValore::Intero, {"VisualizzaIntestazione", "VisualizzaLogo", "NascondiIntestazioneInStampaDocumenti",
                                          "NascondiLogoInStampaDocumenti"})
            .proprie(TipoValore::SiNo, {"Attivo"})
            .proprie(TipoValore::Binario, {"Logo"});
    return t;
}

Aziende::Aziende(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

QStringList Aziende::CaricaCombo() const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda <> ? "
                                               "ORDER BY CodiceAzienda"),
                                {riservato()});
}

// Nothing is returned both when the archive fails and when no row has the code.
std::optional<SchedaAzienda> Aziende::carica(const QString &codice, shared::RigheCaricate *lettura) const
{
    const std::optional<Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<SchedaAzienda> scheda;
    m_errori.step([&] {
        // Cleared first, so that a failed step leaves no record from an earlier run.
        scheda.reset();
        const db::ReadSnapshot istantanea(*db);
        Recordset rs = db->openRecordset(kSchedaAzienda, {codice});
        // With no row found the key asked for is 0: lettura is replaced all the same and does not
        // keep the company read before.
        if (lettura)
            *lettura = shared::RigheCaricate::leggi(*db, rigaAzienda(rs.eof() ? 0 : rs.value(QStringLiteral("Indice")).toLong()));
        if (rs.eof())
            return;
        SchedaAzienda s;
        s.codice = codice; // the box keeps the text as typed
        // A column that the table lacks is skipped. The logo is left out because it is handed over
        // as a file, below.
        for (const QString &campo : Intestazione::campi())
            if (campo != kLogo && rs.hasField(campo))
                s.intestazione.imposta(campo, rs.value(campo));
        s.attivo = rs.value(QStringLiteral("Attivo")).toBool();
        // A null logo leaves fileLogo empty, which registra takes as no picture.
        if (!rs.value(kLogo).isNull())
            s.fileLogo = shared::LeggiFileDaCampo(rs, kLogo, m_stato.programma.PercorsoProgramma);
        scheda = std::move(s);
    });
    return scheda;
}

bool Aziende::esiste(const QString &codice) const
{
    const std::optional<Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return !db->openRecordset(kSchedaAzienda, {codice}).eof(); });
}

Aziende::Esito Aziende::registra(const SchedaAzienda &scheda, bool aggiornamento, const shared::RigheCaricate &caricata,
                                 std::optional<shared::AltraPostazione::Scontro> *scontro, shared::RigheCaricate *scritta) const
{
    std::optional<shared::AltraPostazione::Scontro> altrove;
    // Named as the form read it.
    const QString codiceLetto =
        caricata.valore(caricata.vuota() ? 0 : caricata.chiavi().constFirst(), QStringLiteral("CodiceAzienda")).toString();
    // codiceLetto is the code as loaded, which may differ from the one now typed in scheda.codice.
    const shared::AltraPostazione::Record record{QStringLiteral("l'azienda ") + codiceLetto, true};
    // Refused before the archive is opened for the write.
    if (eRiservato(scheda.codice))
        return Esito::Riservata;
    Esito esito = Esito::Registrata;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, l'azienda non è stata registrata."),
        [&](const Database &db) {
            esito = Esito::Registrata;
            altrove.reset();
            Recordset rs = db.openRecordset(kSchedaAzienda, {scheda.codice});
            // aggiornamento says whether the caller expects the row to exist. An update that finds
            // no row gives Scomparsa, a new company whose code is already there ComparsaAltrove;
            // past this point rs.eof() means a new company.
            if (rs.eof() == aggiornamento) {
                esito = aggiornamento ? Esito::Scomparsa : Esito::ComparsaAltrove;
                return;
            }
            // Compared only when the row written is the one the form read, or, gone, had its code.
            const bool stessa = rs.eof() ? !caricata.vuota() && db::TextRules::compare(codiceLetto, scheda.codice) == 0
                                         : caricata.contiene(rs.value(QStringLiteral("Indice")).toLong());
            // constFirst() must not be called on an empty list, hence the test.
            const std::int64_t letta = caricata.vuota() ? 0 : caricata.chiavi().constFirst();
            // Say the form read key 7 with code A. An update of code B, stored under key 9, goes
            // to 9 and compares nothing. A new save of A, since deleted elsewhere, keeps 7, so the
            // deletion is noticed. A new save of an unknown code C gets 0.
            const std::int64_t dove = !rs.eof() ? rs.value(QStringLiteral("Indice")).toLong() : stessa ? letta : 0;
            shared::RigaRecord adesso(dichiarata(), dove);
            adesso.imposta(QStringLiteral("CodiceAzienda"), scheda.codice);
            // The logo is kept out whatever the case of its name, since it is set on its own
            // below.
            for (const auto &[campo, valore] : scheda.intestazione.valori())
                if (campo.compare(kLogo, Qt::CaseInsensitive) != 0)
                    adesso.imposta(campo, valore);
            adesso.imposta(QStringLiteral("Attivo"), scheda.attivo);
            // The picture shown is the picture stored: none shown, none kept.
            adesso.imposta(kLogo, db::Value());
            shared::RegistrazioneRiga::Opzioni opzioni;
            // Puts the picture into the row being written, changed or added alike. If the path is
            // empty or no longer a file, the logo stays null.
            opzioni.campi = [&](Recordset &riga, bool) {
                if (!scheda.fileLogo.isEmpty() && QFileInfo(scheda.fileLogo).isFile())
                    shared::SalvaFileInCampo(riga, kLogo, scheda.fileLogo, QString());
            };
            const shared::RegistrazioneRiga::Riga riga{db::Value(static_cast<long long>(dove)), adesso, {}};
            // An empty set of rows instead of caricata means there is nothing to compare: the row
            // written is not the one the form read.
            shared::RegistrazioneRiga::Esito registrata =
                shared::RegistrazioneRiga::registra(db, dichiarata(), stessa ? caricata : shared::RigheCaricate(), riga, record, opzioni);
            altrove = std::move(registrata.scontro);
            if (altrove) {
                esito = Esito::AltraPostazione;
                return;
            }
            const std::int64_t chiave = registrata.chiave;
            // Read inside the same write, so the form gets the row as this save left it.
            if (scritta)
                *scritta = shared::RigheCaricate::leggi(db, rigaAzienda(chiave));
        });
    if (scritto && altrove && scontro)
        *scontro = std::move(altrove);
    // A failed write overrides esito, which may already say Registrata when the failure comes.
    return scritto ? esito : Esito::NonRegistrata;
}

// A code that is no longer stored counts as deleted: no clash is set and the result is true.
bool Aziende::elimina(const QString &codice, const shared::RigheCaricate &caricata,
                     std::optional<shared::AltraPostazione::Conflitto> *conflitto) const
{
    const shared::AltraPostazione::Record record{
        QStringLiteral("l'azienda ")
            + caricata.valore(caricata.vuota() ? 0 : caricata.chiavi().constFirst(), QStringLiteral("CodiceAzienda")).toString(),
        true};
    std::optional<shared::AltraPostazione::Scontro> scontro;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, l'azienda non è stata cancellata."),
                                        [&](const Database &db) {
                                            const Recordset rs = db.openRecordset(kSchedaAzienda, {codice});
                                            if (!rs.eof())
                                                scontro = shared::RegistrazioneRiga::cancella(db, dichiarata(), caricata,
                                                                                              rs.value(QStringLiteral("Indice")), record);
                                        });
    if (scritto && scontro && conflitto)
        *conflitto = scontro->conflitto;
    // False covers two cases, a failed write and a clash; only the clash fills conflitto.
    return scritto && !scontro;
}

QString Aziende::messaggio(Esito esito, const QString &codice)
{
    switch (esito) {
    case Esito::Riservata:
        return QStringLiteral("Attenzione, il codice azienda: %1 è riservato.").arg(riservato());
    case Esito::Scomparsa:
        return QStringLiteral("Attenzione, l'azienda con codice: %1 è stata cancellata da un'altra postazione.\n"
                              "Nessun dato è stato registrato.")
            .arg(codice);
    case Esito::ComparsaAltrove:
        return QStringLiteral("Attenzione, l'azienda con codice: %1 è stata appena registrata da un'altra postazione.\n"
                              "Nessun dato è stato registrato.")
            .arg(codice);
    // No text here: a success needs none, write() is given the failure text, and a clash is handed
    // over in scontro.
    case Esito::Registrata:
    case Esito::NonRegistrata:
    case Esito::AltraPostazione:
        break;
    }
    return QString();
}

} // namespace vm::settings
