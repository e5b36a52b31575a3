#pragma once

#include "halls/PrenotazioneSala.h"
#include "halls/RecordPrenotazioneSala.h"

#include "shared/RecordLetto.h"

#include <optional>

namespace vm::halls {

// What the hall booking window shows of a booking read whole in one reading (RecordLetto): the
// header as its fields show it, and the rows of its three grids, made from the rows read and never
// from a second reading, so that the save compares exactly what was shown with what is stored when
// it writes.
class CaricamentoSala
{
public:
    // The header as the window shows it; nothing when the booking was not found.
    static std::optional<TestataSala> testataDa(const shared::RecordLetto &letto);
    // A grid's rows in the order of IndiceRiga, in the grid's columns and formats, with the rows
    // of their table as read; the extras of `tipoSel` only, when it is set.
    static RigheGriglia griglia(const shared::RecordLetto &letto, RecordPrenotazioneSala::Parte parte, const QString &tipoSel = QString());
};

} // namespace vm::halls
