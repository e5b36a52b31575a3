#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include "documents/RighePagamenti.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::beach {

// What a beach booking's document or charge to a room billed, as a later save of the booking
// meets it. A document bills the booking's priced lines and its discount: a save that changes any
// of them after the document was made asks first, naming the document, and once the operator
// agrees the booking is left not settled, since what changed is on no document. A charge stands on
// the room's bill as a line: a save that changes the booking's total moves that line (and the room
// booking's total) by as much, inside the save's write, so the room is charged what the booking
// now holds.
class FatturatoPrenotazioneSpiaggia
{
public:
    // The stored document the reference names ("Fattura del 15/07/2025 n.ro 1"); none for a charge's
    // reference, none at all, or a document no longer stored.
    static std::optional<documents::ChiaveDocumento> documento(const vm::db::Database &db, const QString &riferimento);

    // Whether the save `form` changes what the document billed: a priced line's days, description,
    // quantity, price, amount or rate, a line added or taken out (in another order they bill the
    // same), or the discount as `ora` (the booking as stored when the save runs) holds it.
    static bool cambiaIlFatturato(const shared::RecordDelForm &form, const shared::RecordLetto &ora);

    // "Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 1 del 15/07/2025: le
    // modifiche non saranno nel documento. Continuare?"
    static QString domanda(const shared::AltraPostazione::Record &record, const documents::ChiaveDocumento &documento);

    // The booking's total as stored; 0 for none.
    static double totale(const vm::db::Database &db, std::int32_t spiaggia);
    // After a save that took the booking's total from `prima` to what is stored now: the charge
    // line the booking's reference and stored number and date name (when it still stands on the
    // room booking) moves by the difference, and the room booking's total with it. A room booking
    // whose closing document is made, or marked settled with no document, is left not settled:
    // the difference is on no document.
    static void allineaAddebito(const vm::db::Database &db, std::int32_t spiaggia, double prima);

    // Whether the room booking is billed in full: its closing document made, or marked settled with
    // no document (paid at the desk).
    static bool cameraSaldata(const vm::db::Database &db, std::int32_t camere);
    // The number of the room booking billed in full whose bill holds the booking's charge line
    // (while it stands); "" for none.
    static QString addebitoSaldato(const vm::db::Database &db, std::int32_t spiaggia);
    // Before the booking is deleted: its charge line (while it stands) taken off the room booking,
    // whose total follows; a room booking billed in full is left not settled.
    static void togliAddebito(const vm::db::Database &db, std::int32_t spiaggia);
    // "Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: togliere comunque l'addebito?"
    static QString domandaTogliere(const QString &numeroCamere);
};

} // namespace vm::beach
