#pragma once

#include "restaurant/PrenotazioneRistorante.h"

#include "shared/RigaDiElenco.h"

#include <QStringList>

#include <cstdint>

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
    static bool esiste(const vm::db::Database &db, std::int32_t indice);
    // The fields the entry writes, and compares.
    static const QStringList &campiScritti();
    // The booking as the questions name it: "la prenotazione del ristorante di Rossi del 12/08",
    // as the list loaded it.
    static vm::shared::AltraPostazione::Record record(const vm::shared::RigheCaricate &caricate, std::int32_t indice);
    // The key of the booking saved comes back in `chiave`.
    static vm::shared::RigaDiElenco::Esito registra(const vm::db::Database &db, const vm::shared::RigheCaricate &caricate,
                                                    std::int32_t indice, const DatiPrenotazione &dati);
};

} // namespace vm::restaurant
