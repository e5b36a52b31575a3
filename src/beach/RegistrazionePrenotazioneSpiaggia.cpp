/*
 * Saves and deletes a beach booking, each inside one write operation on the archive. A save takes
 * what the form loaded, or reads it when the caller did not, and hands it to RegistrazioneRecord
 * with three hooks: checks before writing, the flags of each place, and the totals and room charge
 * afterwards. The hooks share local variables, so values noted by the checks are used after the
 * write. A delete compares with the load in the same way and takes the room charge away too.
 * Refusals come back as results, with the conflict, place or document that caused them.
 */
#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/FatturatoPrenotazioneSpiaggia.h"

#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/TestataDaRegistrare.h"
#include "core/Clock.h"
#include "db/Database.h"
#include "shared/Availability.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

namespace vm::beach {

namespace {

using bookings::CampiScheda;

// Keeps the choice of the Spiaggia numbering in one place, so that the early check and the save
// ask about the same series.
bookings::NumerazionePrenotazioni numerazioneSpiaggia(const vm::db::Database &db)
{
    return bookings::NumerazionePrenotazioni(db, bookings::NumerazionePrenotazioni::Spiaggia);
}

} // namespace

QString RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato()
{
    return QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero");
}

QString RegistrazionePrenotazioneSpiaggia::messaggioPostoImpegnato(const PostoPrenotazioneSpiaggia &p)
{
    return QStringLiteral("ATTENZIONE L'ARTICOLO SELEZIONATO E' GIA' IMPEGNATO PER IL PERIODO SCELTO") + QStringLiteral("\n(")
           + p.codice + QStringLiteral(") ") + p.descrizione + QStringLiteral(" N°") + p.numero + QStringLiteral("  (") + p.dal
           + QStringLiteral(" - ") + p.al + QStringLiteral(")\nLa prenotazione non è stata salvata.");
}

RegistrazionePrenotazioneSpiaggia::RegistrazionePrenotazioneSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// True also when the answer cannot be had: no readable date, an archive that does not open, a
// failed query. It is therefore no guarantee, and registra asks again inside its write.
bool RegistrazionePrenotazioneSpiaggia::numeroLibero(const TestataPrenotazioneSpiaggia &t) const
{
    const auto data = CampiScheda::data(t.dataPrenotazione);
    if (!data)
        return true; // the save refuses a booking date that is no date right after
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return true;
    return m_errori.value(
        [&] { return numerazioneSpiaggia(*db).libero(CampiScheda::numero(t.indice), CampiScheda::numero(t.numeroPrenotazione), *data); },
        true);
}

// False for a key of 0 or less, and also when the archive cannot be read, so false alone does not
// prove that the booking is gone.
bool RegistrazionePrenotazioneSpiaggia::esiste(std::int32_t indice) const
{
    if (indice <= 0)
        return false;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return db->scalar(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice}).toLong() > 0;
    });
}

// Stops at the first place that is taken, and gives nothing when all are free or the list is
// empty.
std::optional<PostoPrenotazioneSpiaggia> RegistrazionePrenotazioneSpiaggia::postoImpegnato(std::int32_t indice,
                                                                             const QList<PostoPrenotazioneSpiaggia> &posti) const
{
    const shared::Availability disponibilita(m_stato, m_errori);
    for (const PostoPrenotazioneSpiaggia &p : posti) {
        const auto dal = CampiScheda::data(p.dal), al = CampiScheda::data(p.al);
        // A place without two readable dates counts as taken, since its days cannot be checked;
        // the test must come first because the dates are dereferenced after it.
        if (!dal || !al || disponibilita.ArticoloSpiaggiaOccupato(indice, p.codice, p.numero, *dal, *al))
            return p;
    }
    return std::nullopt;
}

// A key of 0 stands for a new booking. The outcome is set at several points inside the write: by
// the checks when they refuse, and after RegistrazioneRecord has run when there is a conflict or a
// success.
RegistrazionePrenotazioneSpiaggia::Risultato RegistrazionePrenotazioneSpiaggia::registra(const PrenotazioneSpiaggia &p,
                                                                                        const PrenotazioneSpiaggiaCaricata &caricata,
                                                                                        const vm::DateTime &oggi,
                                                                                        const std::optional<documents::ChiaveDocumento> &fatturatoAccettato)
{
    using R = RecordPrenotazioneSpiaggia;
    const TestataPrenotazioneSpiaggia &t = p.testata;
    const std::int32_t chiave = CampiScheda::numero(t.indice);
    // The season is that of the year of oggi, not of the place's own days: a place booked for next
    // year's season is not marked stagionale.
    const auto stagione = PostiPrenotazioneSpiaggia::Stagione::di(m_stato.configurazione.StagionaleDal,
                                                                 m_stato.configurazione.StagionaleAl, oggi.year());
    Risultato esito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."),
        [&](const vm::db::Database &db) {
            // The result lives outside the operation, so it is cleared here and nothing from an
            // earlier run of this function can remain in it.
            esito = {};
            // A caller that did not load the booking: what is stored as the save begins.
            PrenotazioneSpiaggiaCaricata letta;
            if (chiave != 0 && !caricata.letto.letto()) {
                const LetturaPrenotazioneSpiaggia lettura(db);
                letta = lettura.caricate(chiave);
                // A booking that is no longer there leaves an empty one to compare with.
                letta.valori = lettura.leggi(chiave).value_or(PrenotazioneSpiaggia());
            }
            // From here on base alone is used: its row values and its form values must come from
            // the same load, or the comparison would show changes that nobody made.
            const PrenotazioneSpiaggiaCaricata &base = letta.letto.letto() ? letta : caricata;
            // A conflict names the booking by its loaded number, since the operator may have typed
            // another one since.
            const QString numero = base.testata.contiene(chiave) ? base.valori.testata.numeroPrenotazione : t.numeroPrenotazione;
            const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + numero};
            // These three are filled by the checks and read by the closing step, because once the
            // rows are written the old charge line and the old total can no longer be read.
            QString lineaPrima;
            double totalePrima = 0;
            bool nonSaldata = false; // what changes is on no document: to be billed again

            shared::RegistrazioneRecord::Opzioni opzioni;
            // Runs before the rows are written; returning false ends the save, with esito already
            // telling why. The order decides which refusal is reported: first the number, then the
            // places, then the billed document.
            opzioni.controlli = [&](const vm::db::Database &, const shared::PianoRecord &piano, const shared::RecordDelForm &f) {
                const auto data = CampiScheda::data(t.dataPrenotazione);
                // A date that cannot be read skips this check, as the number is looked up together
                // with its date.
                if (data && !numerazioneSpiaggia(db).libero(chiave, CampiScheda::numero(t.numeroPrenotazione), *data)) {
                    esito.esito = Esito::NumeroUsato;
                    return false;
                }
                if (const auto preso = postoImpegnato(chiave, p.posti)) {
                    // Carries the first taken place, so that the caller can name it in the
                    // message.
                    esito = {Esito::PostoImpegnato, chiave, *preso, {}, {}, {}};
                    return false;
                }
                // What the booking's document billed, changed by this save: asked first, naming the
                // document as stored now; agreed to, the booking is to be billed again.
                if (!piano.nuovo && FatturatoPrenotazioneSpiaggia::cambiaIlFatturato(f, piano.ora)) {
                    // Looked up by the reference stored now, not by the one on the form, which may
                    // be out of date or edited.
                    if (const auto documento =
                            FatturatoPrenotazioneSpiaggia::documento(db, piano.ora.testata()[QStringLiteral("Riferimento")].toString())) {
                        // Consent holds for one document only. If the operator agreed to number 12
                        // and the booking now refers to number 13, the question is asked again;
                        // the time of day in the dates is ignored.
                        if (!fatturatoAccettato || !(fatturatoAccettato->TipoDoc == documento->TipoDoc
                                                     && fatturatoAccettato->NroDoc == documento->NroDoc
                                                     && fatturatoAccettato->DataDoc.dateOnly() == documento->DataDoc.dateOnly())) {
                            esito = {Esito::NonEseguita, chiave, {}, {}, documento, FatturatoPrenotazioneSpiaggia::domanda(record, *documento)};
                            return false; // nothing written before the operator answers
                        }
                        nonSaldata = true;
                    }
                }
                // A booking charged to a room keeps its charge line named as it is, whatever number or
                // date it takes, and charged with what it totals.
                lineaPrima = chiave != 0 ? AddebitoPrenotazioneSpiaggia::lineaAddebito(db, chiave) : QString();
                // Taken before anything is written, so that allineaAddebito can later be given the
                // total from before this save.
                totalePrima = chiave != 0 ? FatturatoPrenotazioneSpiaggia::totale(db, chiave) : 0;
                return true;
            };
            // A place's three flags are the save's own reading of its days.
            opzioni.campi = [&](vm::db::Recordset &m, int parte, const shared::RigaRecord &r) {
                if (parte != R::Posti)
                    return;
                const vm::db::Value dal = r[QStringLiteral("Dal")], al = r[QStringLiteral("Al")];
                // With either date missing all three flags are false; they are still written
                // below, so old values do not stay on the row.
                const auto flag = !dal.isNull() && !al.isNull() ? PostiPrenotazioneSpiaggia::flag(dal.toDate(), al.toDate(), stagione)
                                                                : PostiPrenotazioneSpiaggia::Flag{};
                m.setValue(QStringLiteral("Giornaliero"), flag.giornaliero);
                m.setValue(QStringLiteral("Periodo"), flag.periodo);
                m.setValue(QStringLiteral("Stagionale"), flag.stagionale);
            };
            // Runs once the rows are stored, with the key the booking now has, which for a new one
            // differs from chiave. The order matters: the totals are updated before the room
            // charge is aligned with them.
            opzioni.dopo = [&](const vm::db::Database &, std::int64_t indice) {
                if (!lineaPrima.isEmpty())
                    AddebitoPrenotazioneSpiaggia::rinominaLinea(db, std::int32_t(indice), lineaPrima);
                // The totals other windows keep, from the rows stored now: the lines less the
                // discount, and the deposits.
                const double righe = db.scalar(QStringLiteral("SELECT COALESCE(SUM(Avere), 0) FROM TabellaMovimentiSpiaggia"
                                                              " WHERE IndicePrenotazioneAssociata = ? AND Tipo = ?"),
                                               {indice, PrenotazioneSpiaggia::TipoRiga})
                                         .toDouble();
                using bookings::TestataDaRegistrare;
                // Lines of 120 with a discount of 20 store a Totale of 100; deposits are not taken
                // off it but go to their own column. The discount comes from the form, the sums
                // from the database.
                db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Totale = ?, TotaleAcconto = ? WHERE Indice = ?"),
                           {TestataDaRegistrare::alCentesimo(righe - CampiScheda::importo(t.abbuono)),
                            TestataDaRegistrare::totaleAcconti(db, TestataDaRegistrare::Tabella::Spiaggia, std::int32_t(indice)), indice});
                // Needs the new Totale already stored, while totalePrima still holds the old one.
                // A new booking is left out, as it had no earlier total.
                if (chiave != 0)
                    FatturatoPrenotazioneSpiaggia::allineaAddebito(db, std::int32_t(indice), totalePrima);
                // Comes last and sets the flag to 0 even if the form had it ticked, because the
                // operator agreed to bill the changed booking again.
                if (nonSaldata)
                    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Saldato = 0 WHERE Indice = ?"), {indice});
            };
            // The same base supplies both the rows read and the form values after the load, so the
            // two comparisons start from one state.
            const shared::RegistrazioneRecord::Esito e =
                shared::RegistrazioneRecord::registra(db, R::dichiarato(), base.letto, R::delForm(p, base), opzioni);
            if (e.scontro) {
                esito = {Esito::AltraPostazione, chiave, {}, {record, *e.scontro}, {}, {}};
                return;
            }
            // When there is neither a conflict nor a stored record, esito keeps the refusal set by
            // the checks.
            if (e.registrato)
                esito = {Esito::Registrata, std::int32_t(e.chiave), {}, {}, {}, {}};
        });
    // If the write failed, whatever esito was given inside it no longer holds, even a Registrata,
    // and a default result is returned instead.
    return scritto ? esito : Risultato{};
}

bool RegistrazionePrenotazioneSpiaggia::elimina(std::int32_t indice)
{
    // A caller that loaded nothing deletes what is stored.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // With no load there is nothing to compare for the caller, and with Addebita the question
    // about a billed charge is not asked. A conflict found all the same is dropped and shows only
    // as false.
    return elimina(indice, {}, {}, conflitto, bookings::AddebitoCamera::SeFatturata::Addebita, nullptr);
}

// The key comes from the load itself, so the booking deleted is the one the comparison is made
// with.
bool RegistrazionePrenotazioneSpiaggia::elimina(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                                std::optional<shared::AltraPostazione::Conflitto> &conflitto,
                                                bookings::AddebitoCamera::SeFatturata seFatturata, QString *fatturata)
{
    return elimina(std::int32_t(caricata.chiave()), caricata, mostrata, conflitto, seFatturata, fatturata);
}

bool RegistrazionePrenotazioneSpiaggia::elimina(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                                std::optional<shared::AltraPostazione::Conflitto> &conflitto,
                                                bookings::AddebitoCamera::SeFatturata seFatturata, QString *fatturata)
{
    const shared::RecordDichiarato &record = RecordPrenotazioneSpiaggia::dichiarato();
    // Named as loaded (as shown, when it was not found).
    const QString colonnaNumero = QStringLiteral("NumeroPrenotazione");
    // Stays empty when there is neither a loaded row nor a shown one; the conflict then names the
    // booking without a number.
    QString numero;
    if (caricata.trovato())
        numero = QString::number(caricata.testata()[colonnaNumero].toLong());
    else if (mostrata.tabella())
        numero = QString::number(mostrata[colonnaNumero].toLong());
    QString saldata;
    const bool fatto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata cancellata."), [&](const vm::db::Database &db) {
            // Both outcomes are cleared at the start, so a conflict left by the caller or by an
            // earlier run does not count against this delete.
            conflitto.reset();
            saldata.clear();
            const auto scontro = [&](shared::AltraPostazione::Stato stato) {
                conflitto = shared::AltraPostazione::Conflitto{{QStringLiteral("la prenotazione N° ") + numero}, stato};
            };
            // A charge the room booking's bill holds is asked about only once the booking stands as
            // the form loaded it; then nothing is written.
            if (seFatturata == bookings::AddebitoCamera::SeFatturata::Rifiuta) {
                // A caller that loaded nothing skips the comparison and goes straight to the
                // question about the charge.
                if (caricata.letto())
                    if (const auto stato = shared::RegistrazioneRecord::confronta(db, record, caricata))
                        return scontro(*stato);
                // Any text found here ends the operation before cancella, and the caller receives
                // it through fatturata.
                saldata = FatturatoPrenotazioneSpiaggia::addebitoSaldato(db, indice);
                if (!saldata.isEmpty())
                    return;
            }
            // The callback takes the charge off the room within the same write, so booking and
            // charge are handled as one step.
            if (const auto stato = shared::RegistrazioneRecord::cancella(
                    db, record, indice, caricata, mostrata,
                    [&](const vm::db::Database &d, std::int64_t) { FatturatoPrenotazioneSpiaggia::togliAddebito(d, indice); }))
                scontro(*stato);
        });
    // The pointer may be null, for a caller that does not ask about billed charges.
    if (fatturata)
        *fatturata = saldata;
    // True needs all three: the write succeeded, no conflict arose and no billed charge stopped
    // it. On false, conflitto and fatturata tell the last two apart; with both empty the write
    // itself failed.
    return fatto && !conflitto && saldata.isEmpty();
}

} // namespace vm::beach
