#pragma once

#include "db/Database.h"

#include <cstdint>

namespace vm::bookings {

// What the saves of the room, beach and hall bookings share in writing a booking's header row,
// inside their own operation.
class TestataDaRegistrare
{
public:
    // The archive's tables of the booking headers, keyed by Indice.
    enum class Tabella { Camere, Spiaggia, Sale };

    // The header row of the booking `chiave`, ready to be written: edited where it is stored,
    // added where it is not (a booking deleted meanwhile on another workstation is stored again as
    // a new one, numbered on adding).
    static vm::db::Recordset apri(const vm::db::Database &db, Tabella tabella, std::int32_t chiave);
};

} // namespace vm::bookings
