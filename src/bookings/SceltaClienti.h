#pragma once

#include "bookings/RigheTesto.h"

#include <QList>

#include <functional>
#include <optional>

namespace vm::bookings {

// The customers (or guests) a booking's save stores, shared by the room and the beach bookings.
// They are worked out from a copy of the grid the form shows, so that nothing on the form changes
// before the save is known to go ahead: the lines without a name are left out, and a booking keeps
// one empty line whenever it would store none, so that it stays listed where bookings are listed
// through these lines. A grid with no line at all asks first (the form's question): No stops the
// save.
class SceltaClienti
{
public:
    struct Scelta {
        RigheTesto righe;
        // For each line to store, the grid line (from 0) it comes from; -1 for the empty line.
        QList<int> origine;
    };

    // `colonnaNome`: the column of the name (RagSociale); `conferma`: asked only for a grid with no
    // line, true to go on. Nothing when the answer is No.
    static std::optional<Scelta> scegli(const RigheTesto &griglia, int colonnaNome, const std::function<bool()> &conferma);
    // Where the grid line `riga` (from 0) stands among the lines stored; nothing when it was left out.
    static std::optional<int> posizione(const Scelta &scelta, int riga);
};

} // namespace vm::bookings
