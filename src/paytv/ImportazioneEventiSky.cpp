/*
 * Charges the pay-TV events still to import to the booking that held the room at that moment, and
 * marks each event with the outcome. ImportaEventiSky collects the keys, then importaEvento
 * handles them one at a time, each in its own write on the pay-TV archive. Within that write
 * ImportaEventoInPrenotazione finds the stay and writes the charge in the bookings archive, as a
 * separate operation. No transaction covers both archives, so a charge whose event could not be
 * marked is taken back by annullaAddebito. Bookings invoiced in full go back to the main loop,
 * which asks the operator.
 */
#include "paytv/ImportazioneEventiSky.h"

#include "bookings/AddebitoCamera.h"

#include "shared/GestoreErrori.h"
#include "shared/NumeroEsterno.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QList>
#include <QSet>

namespace vm::paytv {

namespace {

using vm::db::Params;
using vm::db::Value;

const QString kTipoCamera = QStringLiteral("PrenotazioneCamera");

} // namespace

ImportazioneEventiSky::ImportazioneEventiSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// Only the keys are read at the start, and the archive is closed again before the first event is
// written. Events imported before a failure stay imported, so a new run goes on from those left.
ImportazioneEventiSky::Risultato ImportazioneEventiSky::ImportaEventiSky(const Avanzamento &avanzamento, const Domanda &domanda)
{
    Risultato risultato;
    QList<std::int32_t> eventi;
    {
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivioSky);
        // An event with no state is not taken: the inequality leaves it out.
        if (!db || !m_errori.step([&] {
                eventi.clear();
                vm::db::Recordset rs = db->openRecordset(
                    QStringLiteral("SELECT Indice FROM TabellaRigheSky WHERE Indice > 0 AND stato <> ? ORDER BY Indice"),
                    {QString::fromLatin1(Importato)});
                for (; !rs.eof(); rs.moveNext())
                    eventi << std::int32_t(rs.value(0).toLong());
            })) {
            risultato.completata = false;
            return risultato;
        }
    }
    // The operator's answer for each booking invoiced in full, asked once.
    QSet<std::int32_t> consentite, negate;
    for (int i = 0; i < eventi.size(); ++i) {
        // With someone to ask, the first try refuses an invoiced booking and reports it; with no
        // question to put, the charge is made at once and the event is listed in dopoLaFattura.
        SeFatturata seFatturata = domanda ? SeFatturata::Rifiuta : SeFatturata::Addebita;
        bool fatto = false;
        // Runs at most twice for an event: the second pass has seFatturata set to Addebita, which
        // ends it. Take three events of one invoiced booking. After a Yes to the first, the other
        // two are still refused once, then charged without a new question; after a No, they stop
        // at the refusal and stay to be imported.
        for (;;) {
            std::optional<DaChiedere> daChiedere;
            fatto = importaEvento(eventi.at(i), risultato, seFatturata, daChiedere);
            if (!fatto || !daChiedere || seFatturata == SeFatturata::Addebita || negate.contains(daChiedere->prenotazione))
                break; // a No leaves the event to import
            if (!consentite.contains(daChiedere->prenotazione)) {
                if (!domanda(bookings::AddebitoCamera::domandaFatturata(daChiedere->numero))) {
                    negate.insert(daChiedere->prenotazione);
                    break;
                }
                consentite.insert(daChiedere->prenotazione);
            }
            seFatturata = SeFatturata::Addebita;
        }
        // The first failure stops the whole import, and the events after it are not tried.
        if (!fatto) {
            risultato.completata = false;
            break;
        }
        // Counts the events gone through, not those charged: one left for its price or for a No
        // moves the count on as well.
        if (avanzamento)
            avanzamento(i + 1, int(eventi.size()));
    }
    if (domanda)
        risultato.dopoLaFattura.clear(); // charged as the operator agreed
    return risultato;
}

// An empty result means that there is no readable price, which is not the same as a price of 0.
// The caller tests whether a value is present, so an event costing 0 is not reported among the bad
// prices.
std::optional<double> ImportazioneEventiSky::prezzo(const Value &costo)
{
    if (costo.isNull())
        return std::nullopt;
    return shared::LeggiNumeroEsterno(costo.toString(), shared::RegolaImportoEsterno());
}

// An empty list gives an empty text, so the caller can tell that there is nothing to show.
QString ImportazioneEventiSky::messaggioDopoLaFattura(const QStringList &eventi)
{
    if (eventi.isEmpty())
        return {};
    return QStringLiteral("Attenzione, questi eventi Sky sono stati addebitati a prenotazioni già fatturate a saldo: gli addebiti non"
                          " sono in alcun documento e le prenotazioni non risultano più saldate.\n")
           + eventi.join(u'\n');
}

QString ImportazioneEventiSky::messaggioPrezzi(const QStringList &eventi)
{
    if (eventi.isEmpty())
        return {};
    return QStringLiteral("Attenzione, il prezzo di questi eventi Sky non è un importo valido (un numero da 0 in su, con la virgola"
                          " per i decimali): non sono stati addebitati e restano da importare. Per addebitarli, inserirli a mano tra"
                          " gli accessori della prenotazione della camera, poi cancellarli dalla lista degli eventi con"
                          " «Cancella Selezionato».\n")
           + eventi.join(u'\n');
}

// True means that the import can go on, not that the event was charged: it may also have been left
// for its price, for the operator's answer, or because it is no longer there to import. False
// means that the operator was told of a failure and the import must stop. The counters in
// risultato change only at the end, once the outcome of the write is known.
bool ImportazioneEventiSky::importaEvento(std::int32_t indice, Risultato &risultato, SeFatturata seFatturata,
                                          std::optional<DaChiedere> &daChiedere)
{
    std::optional<Addebito> scritto; // a charge already written for this event, kept across retries
    bool segnato = false;
    bool senzaPrenotazione = false;
    bool fermata = false;
    QString prezzoNonLeggibile, evento;
    const bool eseguito = m_errori.write(
        m_stato.programma.PercorsoArchivioSky, QStringLiteral("Attenzione, l'evento Sky non è stato importato."),
        [&](const vm::db::Database &db) {
            // Whatever a run of the body reports is cleared first, so that a repeated run leaves
            // only its own outcome. The variable scritto is deliberately not among these: it
            // stands for a charge already stored in the other archive.
            segnato = senzaPrenotazione = fermata = false;
            prezzoNonLeggibile.clear();
            daChiedere.reset();
            // The state is tested again here because the keys were collected earlier and the event
            // may have changed since.
            vm::db::Recordset ev =
                db.openRecordset(QStringLiteral("SELECT * FROM TabellaRigheSky WHERE Indice = ? AND stato <> ?"),
                                 {indice, QString::fromLatin1(Importato)});
            if (ev.eof())
                return; // imported meanwhile by another workstation, or deleted
            const Value data = ev.value(QStringLiteral("data"));
            evento = QStringLiteral("camera ") + ev.value(QStringLiteral("descr_camera")).toString()
                     + (data.isNull() ? QString() : QStringLiteral(" del ") + data.toDate().toDateText());
            // When the body runs again after the charge was written, this part is skipped and only
            // the marking is repeated; otherwise the guest would be charged twice.
            if (!scritto) {
                const Value ora = ev.value(QStringLiteral("ora"));
                const Value costo = ev.value(QStringLiteral("costo"));
                const std::optional<double> importo = prezzo(costo);
                if (!importo) {
                    // Left as it is, to be imported once its price reads.
                    prezzoNonLeggibile = evento + QStringLiteral(": «") + costo.toString() + QStringLiteral("»");
                    return;
                }
                Addebito addebito;
                if (!data.isNull())
                    addebito = ImportaEventoInPrenotazione(
                        ev.value(QStringLiteral("descr_camera")).toString(), data.toDate().dateOnly(),
                        ora.isNull() ? std::nullopt : std::optional(ora.toDate().timeOnly()), *importo, seFatturata);
                else
                    addebito.esito = Esito::NessunaPrenotazione; // an event of no day has no stay
                if (addebito.esito == Esito::NonEseguito && addebito.fatturata) {
                    // Its booking invoiced in full: left as it is, for the operator's answer.
                    daChiedere = DaChiedere{addebito.prenotazione, addebito.camera.numeroPrenotazione};
                    return;
                }
                if (addebito.esito == Esito::NonEseguito) {
                    fermata = true; // the operator was told; the event stays as it was
                    return;
                }
                if (addebito.esito == Esito::NessunaPrenotazione) {
                    // The selection leaves out the imported state alone, so an event marked this
                    // way is tried again by the next import, when a booking may have been entered.
                    ev.edit();
                    ev.setValue(QStringLiteral("stato"), QString::fromLatin1(NoPren));
                    ev.update();
                    senzaPrenotazione = true;
                    return;
                }
                scritto = addebito;
            }
            // Reached only with a charge in place, from this run or an earlier one. The charge
            // comes before the mark, so that an event is not marked as imported without one.
            ev.edit();
            ev.setValue(QStringLiteral("stato"), QString::fromLatin1(Importato));
            ev.update();
            segnato = true;
        });
    // Covers a write that failed after the charge, and also a repeated run that found the event
    // already imported by another workstation: there the write succeeds but segnato stays false,
    // and this second charge has to go.
    if (scritto && !(eseguito && segnato))
        annullaAddebito(*scritto); // the event was not marked: its charge goes too
    if (!eseguito || fermata)
        return false;
    risultato.importati += segnato ? 1 : 0;
    risultato.senzaPrenotazione += senzaPrenotazione ? 1 : 0;
    if (!prezzoNonLeggibile.isEmpty())
        risultato.prezziNonLeggibili << prezzoNonLeggibile;
    // The value in scritto can be read because segnato is set only after a charge exists. The
    // event is listed when it was charged to a booking already invoiced in full.
    if (segnato && scritto->fatturata && seFatturata == SeFatturata::Addebita && !daChiedere)
        risultato.dopoLaFattura << evento + QStringLiteral(": Prenotazione N° ") + scritto->camera.numeroPrenotazione;
    return true;
}

// Finds the booking and adds the charge in one operation on the bookings archive, so the booking
// found is the one charged. A failed write returns a blank Addebito, dropping whatever the body
// had filled in.
ImportazioneEventiSky::Addebito ImportazioneEventiSky::ImportaEventoInPrenotazione(const QString &camera,
                                                                                  const vm::DateTime &giorno,
                                                                                  const std::optional<vm::DateTime> &ora,
                                                                                  double prezzo, SeFatturata seFatturata)
{
    Addebito addebito;
    const auto &configurazione = m_stato.configurazione;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio,
        QStringLiteral("Attenzione, l'evento Sky della camera ") + camera + QStringLiteral(" del ") + giorno.toDateText()
            + QStringLiteral(" non è stato addebitato."),
        [&](const vm::db::Database &db) {
            addebito = {};
            const std::optional<std::int32_t> prenotazione =
                prenotazioneCoperta(db, camera, giorno, ora, configurazione.CheckIn, configurazione.CheckOut);
            if (!prenotazione) {
                addebito.esito = Esito::NessunaPrenotazione;
                return;
            }
            addebito.prenotazione = *prenotazione;
            // The charge carries the day of the event, not the day of the import, and the VAT set
            // for pay-TV in the configuration.
            addebito.camera = bookings::AddebitoCamera::aggiungi(
                db, {*prenotazione, giorno, QString::fromLatin1(TipoAccessorio), QString::fromLatin1(Descrizione), prezzo,
                     configurazione.IvaSky, camera},
                seFatturata);
            addebito.fatturata = addebito.camera.fatturata;
            addebito.riga = addebito.camera.riga;
            // Row 0 means that no charge was written. Together with fatturata it tells
            // importaEvento that the booking is invoiced and needs an answer; without it, that the
            // import has to stop.
            addebito.esito = addebito.riga != 0 ? Esito::Addebitato : Esito::NonEseguito;
        });
    if (!scritto)
        return {};
    return addebito;
}

// Take a stay from 10 to 12 June, check-in at 14:00 and check-out at 10:00. An event on the 11th
// belongs to it at any hour. On the 10th one at 14:00 does and one at 13:59 does not; on the 12th
// one at 10:00 does and one at 10:01 does not.
std::optional<std::int32_t> ImportazioneEventiSky::prenotazioneCoperta(const vm::db::Database &db, const QString &camera,
                                                                       const vm::DateTime &giorno,
                                                                       const std::optional<vm::DateTime> &ora,
                                                                       const vm::DateTime &checkIn, const vm::DateTime &checkOut)
{
    const vm::DateTime day = giorno.dateOnly();
    // Only an open booking takes the charge: a closed one is no longer billed.
    QString sql = QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Tipo = ? AND NroCamera = ?"
                                 " AND PrenotazioneChiusa = 0 AND ((datevalue(Dal) < ? AND datevalue(Al) > ?)");
    // The parameters follow the order of the question marks, so each condition added below must
    // append its value at the same time.
    Params params{kTipoCamera, camera, day, day};
    // The arrival day counts from the check-in time, the departure day up to the check-out time.
    if (ora && checkIn.timeOnly() <= ora->timeOnly()) {
        sql += QStringLiteral(" OR datevalue(Dal) = ?");
        params.push_back(day);
    }
    // On a day when one guest leaves and another arrives, with the hours above, an event at 09:00
    // goes to the departing stay and one at 15:00 to the arriving one, while one at 12:00 finds
    // neither.
    if (ora && checkOut.timeOnly() >= ora->timeOnly()) {
        sql += QStringLiteral(" OR datevalue(Al) = ?");
        params.push_back(day);
    }
    sql += QStringLiteral(") ORDER BY Indice");
    const vm::db::Recordset rs = db.openRecordset(sql, params);
    // When several lines fit, the one with the lowest Indice takes the charge.
    if (rs.eof())
        return std::nullopt;
    return std::int32_t(rs.value(0).toLong());
}

// Undoes in an operation of its own a charge that is already stored, so it can fail in turn; the
// message then asks the operator to check the booking by hand, as nothing here tries again.
void ImportazioneEventiSky::annullaAddebito(const Addebito &addebito)
{
    m_errori.write(m_stato.programma.PercorsoArchivio,
                   QStringLiteral("Attenzione, un addebito di eventi Sky non segnato come importato è rimasto nella prenotazione:"
                                  " controllarne gli accessori."),
                   [&](const vm::db::Database &db) {
                       // Passes back the row and the whole result that aggiungi returned, so
                       // addebito must be the one kept from the time of the charge.
                       bookings::AddebitoCamera::annulla(db, addebito.riga, QString::fromLatin1(TipoAccessorio), addebito.camera);
                   });
}

} // namespace vm::paytv
