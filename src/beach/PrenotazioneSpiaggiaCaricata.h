#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "shared/RigheCaricate.h"

namespace vm::beach {

// What the beach booking form loaded, kept for its save: each set of rows as stored at the load
// (the header, the places, the priced lines, the customers) and the booking as the form showed it
// right after the load. The save compares the form now with `valori` to tell what the operator
// changed, and the rows stored then with the rows stored now to tell what another workstation did.
struct PrenotazioneSpiaggiaCaricata {
    shared::RigheCaricate testata;
    shared::RigheCaricate posti;
    shared::RigheCaricate righe;
    shared::RigheCaricate clienti;
    PrenotazioneSpiaggia valori;
};

} // namespace vm::beach
