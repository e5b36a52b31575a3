#pragma once

#include "bookings/RigheAccessori.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"
#include "bookings/TestataPrenotazione.h"

#include "shared/RigheCaricate.h"

namespace vm::bookings {

// What the booking form loaded, kept for its save: each set of rows as stored at the load (the
// header, the room lines, the extras shown, the guests), and the form's own values right after the
// load. The save compares the form's values now with these to tell what the operator changed, and
// the rows stored then with the rows stored now to tell what another workstation did meanwhile.
struct PrenotazioneCaricata {
    shared::RigheCaricate testata;
    shared::RigheCaricate camere;
    shared::RigheCaricate accessori;
    shared::RigheCaricate anagrafiche;

    TestataPrenotazione campiTestata;
    RigheCamere righeCamere;
    RigheAccessori righeAccessori;
    RigheAnagrafiche righeAnagrafiche;
};

} // namespace vm::bookings
