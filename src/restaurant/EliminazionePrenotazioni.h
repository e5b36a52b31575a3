#pragma once

#include "restaurant/AddebitoRistorante.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// Deleting restaurant bookings, inside the caller's transaction, through the declared record's
// delete, as the form's list read them (`elenco`; nothing read: as stored). A booking changed since
// on what the list read (its typed fields, its charge to a room) is left as it is, with its
// charge. A booking gone since is no loss.
class EliminazionePrenotazioni
{
public:
    struct Esito {
        int eliminate = 0; // the bookings deleted
        std::optional<shared::AltraPostazione::Scontro> scontro; // the one booking: nothing deleted
        // Its charge on a room booking whose closing document is made, left for the operator's
        // question: that booking's number, nothing deleted.
        QString fatturata;
        // A list: the bookings left, with their charges, for that question (their room bookings'
        // numbers in `fatturata`, ", " between them).
        QList<std::int32_t> fatturate;
        // A list: the bookings left as stored, changed since the list (named as it showed them),
        // and those its search picks now that it did not show (named as stored).
        QList<shared::AltraPostazione::Conflitto> lasciate;
        QList<shared::AltraPostazione::Record> aggiunte;
    };
    // The booking `indice`; its charge line too when `conAddebito` (on a room booking invoiced in
    // full, as `seFatturata` says). None deleted when it was gone already.
    static Esito elimina(const vm::db::Database &db, std::int32_t indice, bool conAddebito, const shared::RigheCaricate &elenco = {},
                         AddebitoRistorante::SeFatturata seFatturata = AddebitoRistorante::SeFatturata::Addebita);
    // Exactly the bookings given (the rows a list shows), each with its charge taken back; the
    // bookings already gone are passed over, those changed since the list are left and told. With
    // Rifiuta, a booking whose charge a room booking invoiced in full billed is left as it is, in
    // `fatturate`, for the operator's question; with Addebita it goes too.
    static Esito eliminaElenco(const vm::db::Database &db, const QList<std::int32_t> &indici, const shared::RigheCaricate &elenco = {},
                               AddebitoRistorante::SeFatturata seFatturata = AddebitoRistorante::SeFatturata::Rifiuta);
};

} // namespace vm::restaurant
