#pragma once

#include "halls/PrenotazioneSala.h"

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::halls {

// What the hall booking window loads of a stored booking, each set read whole in one statement:
// the header row and the rows of its three grids. The window shows what was read (the grids'
// texts are made from the rows read, never from a second reading), so that the save can compare
// exactly what was shown with what is stored when it writes. The save reads the same selections
// again inside its operation.
class CaricamentoSala
{
public:
    using Selezione = shared::RigheCaricate::Selezione;

    static Selezione testata(std::int32_t indice);
    static Selezione sale(std::int32_t indice);
    // The extras of the type `tipoSel` only, when it is set (as the grid's type filter loads them).
    static Selezione accessori(std::int32_t indice, const QString &tipoSel);
    static Selezione riferimenti(std::int32_t indice);

    // The header as the window shows it, from the row read; nothing when it was not read.
    static std::optional<TestataSala> testataDa(const shared::RigheCaricate &letta, std::int32_t indice);

    // Each set read on an open archive, with the grid's rows made from it, in the order of
    // IndiceRiga and in the grids' columns and formats.
    static RigheGriglia leggiSale(const vm::db::Database &db, std::int32_t indice);
    static RigheGriglia leggiAccessori(const vm::db::Database &db, std::int32_t indice, const QString &tipoSel);
    static RigheGriglia leggiRiferimenti(const vm::db::Database &db, std::int32_t indice);
    // The header and the three sets, as a save that has just written the booking leaves them.
    static CaricataSala leggi(const vm::db::Database &db, std::int32_t indice, const QString &tipoSel);
};

} // namespace vm::halls
