/*
 * Merges the marked bookings into a main one: what hangs on the others is moved to it, they are
 * deleted, and the main booking is loaded again as a form and registered with new totals.
 * raggruppa does this in one write, with an inner transaction that is committed only when the
 * registration succeeds. Refusals come back as an outcome with its data, which messaggio turns
 * into text. Billed bookings take two calls: the first returns them, domandaFatturate words the
 * question, and the second passes back those the operator accepted.
 */
#include "planning/RaggruppamentoPrenotazioni.h"

#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/LetturaPrenotazione.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/SchedaPrenotazione.h"
#include "bookings/TotaliPrenotazione.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::planning {

namespace {

using bookings::RegistrazionePrenotazione;

// The merged booking as the booking form shows it once loaded: header, rooms, every extra and the
// guests, with its totals computed as the form computes them.
bookings::SchedaPrenotazione caricaUnita(const vm::db::Database &db, const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                         std::int32_t principale)
{
    const bookings::LetturaPrenotazione lettura(stato, errori);
    bookings::SchedaPrenotazione s;
    s.testata = lettura.testata(principale).campi;
    // The room price list is read from the booking's own row and replaces whatever the header
    // reading put there.
    s.testata.listinoCamere =
        db.scalar(QStringLiteral("SELECT ListinoCamere FROM TabellaPrenotazioni WHERE Indice = ?"), {principale}).toString();
    s.camere = lettura.camere(principale);
    s.accessori = lettura.accessori(principale, QString());
    s.anagrafiche = lettura.anagrafiche(principale);
    const bookings::TotaliPrenotazione totali(stato, errori);
    // formatta returns the amount that goes into the total as the rooms' part, so it runs before
    // the total is worked out.
    const double camere = s.camere.formatta();
    // The extras already on the sheet are passed along, so that the amount added stands for those
    // it has not loaded and none is counted twice.
    const double accessori = s.accessori.formatta() + totali.accessoriNonCaricati(principale, s.accessori.caricati());
    s.testata.totale = shared::FormattaValuta(bookings::TotaliPrenotazione::totale(
        camere, accessori, bookings::CampiScheda::importo(s.testata.abbuono), s.anagrafiche.totaleTrattamenti()));
    const bookings::TotaliPrenotazione::Archiviati somme = totali.archiviati(principale);
    // With no deposit sum stored, the amount shown is that of 0.
    s.testata.totaleAcconto = shared::FormattaValuta(somme.dare.value_or(0));
    if (s.anagrafiche.conteggio() == 0)
        s.anagrafiche.aggiungiVuota();
    else
        s.anagrafiche.tieniConNome();
    return s;
}

// "N° 12, N° 5 e N° 7": the bookings as the list named them.
QString elencoNumeri(const QList<shared::AltraPostazione::Conflitto> &conflitti)
{
    QStringList nomi;
    // The record is named "la prenotazione N° 12"; the part from "N° " on is kept, giving "N° 12".
    // A name without that mark is kept whole, since mid then starts at -1.
    for (const shared::AltraPostazione::Conflitto &c : conflitti)
        nomi << c.record.nome.mid(c.record.nome.indexOf(QStringLiteral("N° ")));
    // One name is returned alone, and an empty list gives an empty text; takeLast below needs a
    // list that is not empty.
    if (nomi.size() < 2)
        return nomi.join(QString());
    const QString ultimo = nomi.takeLast();
    return nomi.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

// One booking changed: the refusal of every command that bills a loaded record; several: the same
// words for all of them at once.
QString rifiutoCambiate(const QList<shared::AltraPostazione::Conflitto> &conflitti)
{
    if (conflitti.isEmpty())
        return QString();
    if (conflitti.size() == 1)
        return shared::AltraPostazione::rifiutoPrimaDi(conflitti.front(), RaggruppamentoPrenotazioni::azione());
    // The two flags are independent, so that a mix of changed and deleted bookings is worded as
    // both. Every state other than Cancellata counts as changed.
    bool modificate = false, cancellate = false;
    for (const shared::AltraPostazione::Conflitto &c : conflitti)
        (c.stato == shared::AltraPostazione::Stato::Cancellata ? cancellate : modificate) = true;
    const QString accaduto = modificate && cancellate ? QStringLiteral("modificate o cancellate")
                             : cancellate           ? QStringLiteral("cancellate")
                                                    : QStringLiteral("modificate");
    return QStringLiteral("Attenzione, le prenotazioni ") + elencoNumeri(conflitti) + QStringLiteral(" sono state ") + accaduto
           + QStringLiteral(" da un'altra postazione dopo la loro apertura: ricaricarle prima di raggrupparle.");
}

// The marked bookings whose closing document is made, as stored inside the merge's write, in list
// order.
QList<RaggruppamentoPrenotazioni::Fatturata> fatturateDaRaggruppare(const vm::db::Database &db,
                                                                    const QList<RaggruppamentoPrenotazioni::Marcata> &prenotazioni)
{
    QList<RaggruppamentoPrenotazioni::Fatturata> out;
    // A booking without a closing document is left out. The document's day is kept without its
    // time, because raggruppa later looks for the whole entry among the accepted ones and a time
    // would make equal documents differ.
    for (const RaggruppamentoPrenotazioni::Marcata &m : prenotazioni)
        if (const std::optional<documents::ChiaveDocumento> d = bookings::AddebitoCamera::documentoDiChiusura(db, m.indice))
            out << RaggruppamentoPrenotazioni::Fatturata{m.indice, m.numero,
                                                         {d->TipoDoc, QString::number(d->NroDoc), d->DataDoc.dateOnly()}};
    return out;
}

// "Fattura n.ro 1 del 15/07/2025"
QString documentoFatturato(const bookings::FatturatoPrenotazione::Documento &d)
{
    return bookings::DocumentoPrenotazione::EstrapolaTipoDoc(d.tipo) + QStringLiteral(" n.ro ") + d.numero + QStringLiteral(" del ")
           + (d.data ? d.data->toDateText() : QString());
}

} // namespace

RaggruppamentoPrenotazioni::RaggruppamentoPrenotazioni(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                       bookings::ServiziSky &sky)
    : m_stato(stato), m_errori(errori), m_sky(sky)
{
}

// Finds a booking by its number within the calendar year of the date given, not on that exact day.
// Returns 0 when the date cannot be read, the archive does not open or no booking matches, so 0
// must not be used as an index.
std::int32_t RaggruppamentoPrenotazioni::TrovaIndicePrenotazioneMadre(std::int32_t numero, const QString &data) const
{
    const std::optional<vm::DateTime> giorno = shared::LeggiData(data);
    if (!giorno)
        return 0;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            // For a date in 2025 the range runs from 1 January 2025 up to, but not including, 1
            // January 2026, so times on the last day of the year are covered. If the number occurs
            // more than once in that year, the lowest Indice is taken.
            return std::int32_t(db->scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni WHERE NumeroPrenotazione = ?"
                                                          " AND DataPrenotazione >= ? AND DataPrenotazione < ? ORDER BY Indice"),
                                           {numero, vm::DateTime::fromDate(giorno->year(), 1, 1),
                                            vm::DateTime::fromDate(giorno->year() + 1, 1, 1)})
                                    .toLong());
        },
        std::int32_t(0));
}

// Stops at the first marked booking that has a guest row. An archive that does not open also gives
// false, so false alone does not prove that there are no guests.
bool RaggruppamentoPrenotazioni::conOspiti(const QList<Marcata> &prenotazioni) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        for (const Marcata &p : prenotazioni)
            if (db->scalar(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                          " WHERE IndicePrenotazioneAssociata = ?"),
                           {p.indice})
                    .toLong()
                > 0)
                return true;
        return false;
    });
}

// The checks come first, then the moves, then the reload and the registration. A refusal may come
// even after rows have been moved: a return from the function passed to the write leaves the inner
// transaction uncommitted, and the moves are undone with it. `accettate` holds the billed bookings
// the operator has agreed to merge; on a first call it is normally empty.
RaggruppamentoPrenotazioni::Risultato RaggruppamentoPrenotazioni::raggruppa(const QList<Marcata> &prenotazioni,
                                                                            std::int32_t principale, bool multiAzienda,
                                                                            const QList<Fatturata> &accettate)
{
    Risultato esito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, il raggruppamento non è stato eseguito."),
        [&](const vm::db::Database &db) {
            // Cleared on entry, so that conflicts and billed bookings are gathered from nothing
            // whenever this function runs.
            esito = {};
            // The merge's own part of the operation: undone whole when the save refuses.
            vm::db::Transaction unione(db);
            // Tested before the comparison, so that a main booking that is gone is reported as not
            // found and not as a conflict with another workstation.
            if (db.scalar(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Indice = ?"), {principale}).toLong() == 0) {
                esito.esito = Esito::NonTrovata;
                return;
            }
            // Each booking, the main one too, as the list read it against what is stored now: the
            // merge moves what the operator saw or nothing.
            for (const Marcata &m : prenotazioni)
                if (const auto stato = shared::RegistrazioneRecord::confronta(db, bookings::RecordPrenotazione::dichiarato(), m.letto))
                    esito.conflitti << shared::AltraPostazione::Conflitto{{QStringLiteral("la prenotazione N° ") + m.numero}, *stato};
            // All the conflicts are gathered before refusing, so that the message can name every
            // booking concerned at once.
            if (!esito.conflitti.isEmpty()) {
                esito.esito = Esito::AltraPostazione;
                return;
            }
            // What a closing document billed is merged only as the operator agreed, having been
            // told of each such booking and its document.
            esito.fatturate = fatturateDaRaggruppare(db, prenotazioni);
            // The whole entry must match: index, number and document. If the operator agreed to a
            // booking billed with document 1 and it now has document 2, the question is asked
            // again. The full list stays in the result for the next question and the next call.
            for (const Fatturata &f : esito.fatturate)
                if (!accettate.contains(f)) {
                    esito.esito = Esito::Fatturata;
                    return;
                }
            for (const Marcata &m : prenotazioni) {
                const std::int32_t p = m.indice;
                // The main booking may be among the marked ones; without this test it would be
                // deleted at the end of the loop with everything just moved to it.
                if (p == principale)
                    continue;
                // There is no test on Tipo, so every movement of the booking is moved, not just
                // its room lines.
                db.execute(QStringLiteral("UPDATE TabellaMovimenti SET IndicePrenotazioneAssociata = ? WHERE IndicePrenotazioneAssociata = ?"),
                           {principale, p});
                // Guests who come from another booking lose the ClienteIntestatario mark, while
                // those of the main booking keep theirs; otherwise the merged booking could end up
                // with several.
                db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET IndicePrenotazioneAssociata = ?,"
                                          " ClienteIntestatario = 0 WHERE IndicePrenotazioneAssociata = ?"),
                           {principale, p});
                // The meals and calls charged to it stay charged, to the booking their lines are on now.
                db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndicePrenotazioneDaAddebitare = ?"
                                          " WHERE IndicePrenotazioneDaAddebitare = ?"),
                           {principale, p});
                db.execute(QStringLiteral("UPDATE TabellaMovimentiCentralino SET IndicePrenotazioneAssociata = ?"
                                          " WHERE IndicePrenotazioneAssociata = ?"),
                           {principale, p});
                // Deleted last, when its movements, guests, meals and calls already point to the
                // main booking.
                db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {p});
            }
            // Lines billed already, or lines added to a booking billed: the main booking is to be
            // billed again, so it is settled no more.
            if (!esito.fatturate.isEmpty())
                db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0 WHERE Indice = ? AND Saldato <> 0"),
                           {principale});
            // Loaded after the moves, since it is the rows now stored under the main booking that
            // make up the merged sheet and its totals.
            bookings::SchedaPrenotazione s = caricaUnita(db, m_stato, m_errori, principale);
            s.testata.indice = QString::number(principale);
            // The merged sheet must pass this check and the one on stays before it is registered.
            // Both come after the moves, which are undone if either refuses.
            if (!bookings::CampiScheda::data(s.testata.dataPrenotazione)) {
                esito.esito = Esito::DataNonValida;
                return;
            }
            // Stays are counted on the merged sheet, so a main booking without rooms of its own is
            // accepted when another one brings some.
            if (s.camere.soggiorni() == 0) {
                esito.esito = Esito::NessunaCamera;
                return;
            }
            RegistrazionePrenotazione registrazione(m_stato, m_errori, m_sky);
            const RegistrazionePrenotazione::Risultato r = registrazione.registra(s, multiAzienda);
            // Registrata is the one case that commits. The others copy the reason into this
            // class's own outcome and go on to the end of the function without a commit. An
            // outcome added to the registration needs a case here, or the caller would get the
            // default outcome.
            switch (r.esito) {
            case RegistrazionePrenotazione::Esito::Registrata:
                // The only commit of the merge: from here the moves, the deletions and the
                // registration stand together as part of the outer write.
                unione.commit();
                esito.esito = Esito::Raggruppata;
                return;
            case RegistrazionePrenotazione::Esito::NumeroUsato: esito.esito = Esito::NumeroUsato; break;
            case RegistrazionePrenotazione::Esito::CameraImpegnata: esito.esito = Esito::CameraImpegnata; break;
            case RegistrazionePrenotazione::Esito::DateNonValide: esito.esito = Esito::DateNonValide; break;
            case RegistrazionePrenotazione::Esito::NonEseguita: esito.esito = Esito::NonEseguita; break;
            case RegistrazionePrenotazione::Esito::AltraPostazione: // changed meanwhile by another workstation
                // The registration reports a single conflict, which becomes the whole list, so
                // that the message is worded for one booking.
                esito.esito = Esito::AltraPostazione;
                esito.conflitti = {r.conflitto};
                break;
            }
            // Copied for every refusal; messaggio uses it to name the room when it is taken or its
            // dates are not valid.
            esito.camera = r.camera;
        });
    // If the write itself fails, the outcome set inside it is dropped, even Raggruppata, because
    // nothing it describes has been stored. The caller gets a default result instead.
    if (!scritto)
        return {};
    return esito;
}

// The text for an outcome, empty when there is none to show from here. Fatturata is among the
// empty ones because it calls for a question, which domandaFatturate words, and not for a refusal.
QString RaggruppamentoPrenotazioni::messaggio(const Risultato &r)
{
    switch (r.esito) {
    case Esito::NonTrovata: return QStringLiteral("Attenzione, prenotazione non trovata");
    // Worded from the conflicts in the result: one booking gets the shared refusal, several get a
    // joint one.
    case Esito::AltraPostazione: return rifiutoCambiate(r.conflitti);
    case Esito::NumeroUsato: return RegistrazionePrenotazione::messaggioNumeroUsato();
    case Esito::DataNonValida: return QStringLiteral("Attenzione valorizzare correttamente la data di prenotazione");
    case Esito::CameraImpegnata: return RegistrazionePrenotazione::messaggioCameraImpegnata(r.camera);
    case Esito::DateNonValide: return RegistrazionePrenotazione::messaggioDateNonValide(r.camera);
    case Esito::NessunaCamera: return QStringLiteral("Attenzione inserire almeno una camera");
    case Esito::Raggruppata:
    case Esito::Fatturata:
    case Esito::NonEseguita: break;
    }
    return QString();
}

// Expects the billed bookings left in the result by raggruppa; an empty list gives an empty text,
// so there is nothing to ask.
QString RaggruppamentoPrenotazioni::domandaFatturate(const QList<Fatturata> &fatturate)
{
    if (fatturate.isEmpty())
        return QString();
    // Only the first booking carries the full phrase "è già stata fatturata con"; those after it
    // add just their number and document.
    QString testo = QStringLiteral("Attenzione, la prenotazione N° ") + fatturate.front().numero
                    + QStringLiteral(" è già stata fatturata con ") + documentoFatturato(fatturate.front().documento);
    // The last booking is joined with " e ", the ones between with a comma: 12, 5 and 7 read as N°
    // 12, then ", la prenotazione N° 5", then " e la prenotazione N° 7".
    for (qsizetype i = 1; i < fatturate.size(); ++i)
        testo += (i + 1 == fatturate.size() ? QStringLiteral(" e la prenotazione N° ") : QStringLiteral(", la prenotazione N° "))
                 + fatturate[i].numero + QStringLiteral(" con ") + documentoFatturato(fatturate[i].documento);
    // The closing question is singular for one booking and plural for more.
    return testo + (fatturate.size() == 1 ? QStringLiteral(": raggrupparla comunque?") : QStringLiteral(": raggrupparle comunque?"));
}

// Gives one record to stand for all the conflicts. A single conflict keeps its own record; several
// share a new one named, for example, "le prenotazioni N° 12 e N° 5". It expects at least one
// conflict, as an empty list would leave a name without numbers.
shared::AltraPostazione::Record RaggruppamentoPrenotazioni::cambiate(const QList<shared::AltraPostazione::Conflitto> &conflitti)
{
    if (conflitti.size() == 1)
        return conflitti.front().record;
    return {QStringLiteral("le prenotazioni ") + elencoNumeri(conflitti)};
}

} // namespace vm::planning
