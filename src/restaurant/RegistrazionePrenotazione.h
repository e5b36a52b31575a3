#pragma once

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/PrenotazioneRistorante.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// Saving the entry of the restaurant form, inside the caller's transaction: the booking `indice`
// changed when it is stored, otherwise a new booking. Only the typed fields are written: an
// automatic booking keeps its links to the guest, a charged one its charge fields. A booking of
// the list as loaded (`caricate`) whose typed fields another workstation changed since, or which
// it deleted, is the clash: nothing is written, and only after the operator's Yes is it
// overwritten, or added again.
class RegistrazionePrenotazione
{
public:
    // The booking's row as the entry owns it: the typed fields, written and compared. The links to
    // the guest and the arrival are other windows' fields; the charge's fields too, which the entry
    // never sets (a charge made elsewhere is no change of what it writes), while the commands that
    // charge, take a charge back or delete compare them.
    static const vm::shared::TabellaRecord &dichiarata();
    // The same as a record of one row, as those commands compare it with what the list read.
    static const vm::shared::RecordDichiarato &dichiarato();

    static bool esiste(const vm::db::Database &db, std::int32_t indice);
    // The booking as the questions name it: "la prenotazione del ristorante di Rossi del 12/08",
    // as the list loaded it.
    static vm::shared::AltraPostazione::Record record(const vm::shared::RigheCaricate &caricate, std::int32_t indice);

    struct Esito {
        std::optional<vm::shared::AltraPostazione::Scontro> scontro; // nothing was written
        std::int64_t chiave = 0;                                     // the booking saved
        // Its charge line on a room booking whose closing document is made, which the save would
        // change: that booking's number, left for the operator's question; nothing was written.
        QString fatturata;
    };
    // A charged booking's line follows what the save changes of its day, meal and price, in the
    // same write; on a room booking invoiced in full as `seFatturata` says (charged anyway: that
    // booking left not settled).
    static Esito registra(const vm::db::Database &db, const vm::shared::RigheCaricate &caricate, std::int32_t indice,
                          const DatiPrenotazione &dati,
                          AddebitoRistorante::SeFatturata seFatturata = AddebitoRistorante::SeFatturata::Addebita);
};

} // namespace vm::restaurant
