#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "shared/RecordLetto.h"
#include "shared/RigheCaricate.h"

namespace vm::beach {

// What the beach booking form loaded, kept for its save and its delete: the booking as read in one
// reading (the header, the places, the priced lines, the deposits and the customers, every column
// by their keys) and the booking as the form showed it right after the load. The save compares the
// form now with `valori` to tell what the operator changed, and the rows read with the rows stored
// then to tell what another workstation did.
struct PrenotazioneSpiaggiaCaricata {
    shared::RecordLetto letto;
    shared::RigheCaricate testata; // the header row of the reading
    PrenotazioneSpiaggia valori;
};

} // namespace vm::beach
