#pragma once

#include "restaurant/PrenotazioneRistorante.h"

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// Saving the entry of the restaurant form, inside the caller's transaction: the booking `indice`
// changed when it is stored, otherwise a new booking (also one deleted meanwhile elsewhere). Only
// the typed fields are written: an automatic booking keeps its links to the guest, a charged one
// its charge fields.
class RegistrazionePrenotazione
{
public:
    static bool esiste(const vm::db::Database &db, std::int32_t indice);
    // The Indice of the booking saved.
    static std::int32_t registra(const vm::db::Database &db, std::int32_t indice, const DatiPrenotazione &dati);
};

} // namespace vm::restaurant
