#pragma once

#include <QList>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// Deleting restaurant bookings, inside the caller's transaction.
class EliminazionePrenotazioni
{
public:
    // The booking `indice`; its charge line too when `conAddebito`. False when it was gone already.
    static bool elimina(const vm::db::Database &db, std::int32_t indice, bool conAddebito);
    // Exactly the bookings given (the rows a list shows), each with its charge taken back first;
    // the bookings already gone are passed over. The number deleted.
    static int eliminaElenco(const vm::db::Database &db, const QList<std::int32_t> &indici);
};

} // namespace vm::restaurant
