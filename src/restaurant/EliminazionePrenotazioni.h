#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// Deleting restaurant bookings, inside the caller's transaction, as the form's list read them
// (`elenco`; nothing read: as stored). A booking changed since on what the list read (its typed
// fields, its charge to a room) is the clash: nothing is deleted, nor any charge taken back. A
// booking gone since is no loss.
class EliminazionePrenotazioni
{
public:
    struct Esito {
        int eliminate = 0; // the bookings deleted
        std::optional<shared::AltraPostazione::Scontro> scontro; // nothing deleted
    };
    // The booking `indice`; its charge line too when `conAddebito`. None deleted when it was gone
    // already.
    static Esito elimina(const vm::db::Database &db, std::int32_t indice, bool conAddebito, const shared::RigheCaricate &elenco = {});
    // Exactly the bookings given (the rows a list shows), each with its charge taken back; the
    // bookings already gone are passed over. One changed since the list stops them all: the first
    // such comes back, and nothing is deleted.
    static Esito eliminaElenco(const vm::db::Database &db, const QList<std::int32_t> &indici, const shared::RigheCaricate &elenco = {});
};

} // namespace vm::restaurant
