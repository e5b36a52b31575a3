/*
 * Deletes restaurant bookings singly or as a list, comparing each with the row the caller's list
 * had read before removing it. The single delete takes the key of the charge line, compares, asks
 * about an invoiced charge, removes the booking and only then its line. The list delete first
 * reports what has changed in the search, then sends the bookings one by one down that same path
 * and adds up the outcomes. A booking that is stopped comes back as data in the result, so the
 * caller can put the question and call again.
 */
#include "restaurant/EliminazionePrenotazioni.h"

#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

namespace vm::restaurant {

namespace {

// The booking `indice` as `elenco` read it; nothing read where the list does not hold it.
shared::RecordLetto comeElencata(const shared::RigheCaricate &elenco, std::int32_t indice)
{
    return elenco.contiene(indice) ? shared::RecordLetto::daElenco(RegistrazionePrenotazione::dichiarato(), elenco, indice)
                                   : shared::RecordLetto();
}

} // namespace

EliminazionePrenotazioni::Esito EliminazionePrenotazioni::elimina(const vm::db::Database &db, std::int32_t indice, bool conAddebito,
                                                                 const shared::RigheCaricate &elenco,
                                                                 AddebitoRistorante::SeFatturata seFatturata)
{
    Esito esito;
    // The line is found by the booking, which goes first.
    const std::int64_t linea =
        db.scalar(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice}).toLong();
    // An index of 0 or below ends here too, as esiste requires a positive one. The result then has
    // `eliminate` 0 and no clash, which is how a caller tells "already gone" from "changed".
    if (!RegistrazionePrenotazione::esiste(db, indice))
        return esito;
    const shared::RecordDichiarato &record = RegistrazionePrenotazione::dichiarato();
    const shared::RecordLetto letta = comeElencata(elenco, indice);
    const auto scontro = [&](shared::AltraPostazione::Stato stato) {
        esito.scontro = shared::AltraPostazione::Scontro{{RegistrazionePrenotazione::record(elenco, indice), stato}, {}};
        return esito;
    };
    // A charge an invoice billed is asked about only once the booking stands as the list showed it.
    if (conAddebito && linea > 0 && seFatturata == AddebitoRistorante::SeFatturata::Rifiuta) {
        // Compared here as well as in the delete below, because the question about the invoice
        // returns before that delete is reached.
        if (letta.letto())
            if (const auto stato = shared::RegistrazioneRecord::confronta(db, record, letta))
                return scontro(*stato);
        esito.fatturata = AddebitoRistorante::fatturataASaldo(db, linea, seFatturata);
        if (!esito.fatturata.isEmpty())
            return esito;
    }
    // The charge line is touched only past this point, so a clash leaves both the booking and its
    // charge in place.
    if (const auto stato = shared::RegistrazioneRecord::cancella(db, record, indice, letta))
        return scontro(*stato);
    if (conAddebito && linea > 0) {
        // Addebita whatever the caller passed: under Rifiuta a billed charge has already returned
        // above. It runs while the line still exists, before togliLinea.
        AddebitoRistorante::fatturataASaldo(db, linea, AddebitoRistorante::SeFatturata::Addebita);
        AddebitoRistorante::togliLinea(db, linea);
    }
    esito.eliminate = 1;
    return esito;
}

EliminazionePrenotazioni::Esito EliminazionePrenotazioni::eliminaElenco(const vm::db::Database &db, const QList<std::int32_t> &indici,
                                                                       const shared::RigheCaricate &elenco,
                                                                       AddebitoRistorante::SeFatturata seFatturata)
{
    Esito esito;
    const shared::RecordDichiarato &record = RegistrazionePrenotazione::dichiarato();
    // Bookings new to the search are only reported; the loop below walks `indici` alone and never
    // deletes them.
    if (elenco.letta()) {
        const shared::RigheCaricate ora = elenco.rileggi(db);
        for (const std::int64_t k : elenco.aggiunte(ora))
            esito.aggiunte << RegistrazionePrenotazione::record(ora, std::int32_t(k));
    }
    for (const std::int32_t indice : indici) {
        if (elenco.contiene(indice)) {
            const auto stato = shared::RegistrazioneRecord::confronta(db, record, shared::RecordLetto::daElenco(record, elenco, indice));
            // Only a change stops the booking here. One that is gone goes on to elimina, which
            // finds no row and adds 0.
            if (stato == shared::AltraPostazione::Stato::Modificata) {
                esito.lasciate << shared::AltraPostazione::Conflitto{RegistrazionePrenotazione::record(elenco, indice), *stato};
                continue;
            }
        }
        const Esito una = elimina(db, indice, true, elenco, seFatturata);
        esito.eliminate += una.eliminate;
        if (una.fatturata.isEmpty())
            continue;
        esito.fatturate << indice;
        // Each room booking is named once, compared as a whole number of the list: charges on 12,
        // 12 and 15 give "12, 15" with three entries in `fatturate`, and 1 is not mistaken for
        // part of 12.
        if (!esito.fatturata.split(QStringLiteral(", ")).contains(una.fatturata))
            esito.fatturata += (esito.fatturata.isEmpty() ? QString() : QStringLiteral(", ")) + una.fatturata;
    }
    return esito;
}

} // namespace vm::restaurant
