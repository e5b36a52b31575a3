#pragma once

#include "bookings/RigheAccessori.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"
#include "bookings/TestataPrenotazione.h"

#include "shared/RecordLetto.h"
#include "shared/RigheCaricate.h"

namespace vm::bookings {

// What the booking form loaded, kept for its save and its delete: the booking as read in one
// reading (the header, the room lines, every extra, the deposits and the guests, every column by
// their keys) and the form's own values right after the load. The save compares the form's values
// now with these to tell what the operator changed, and the rows read with the rows stored then to
// tell what another workstation did meanwhile.
struct PrenotazioneCaricata {
    shared::RecordLetto letto;
    shared::RigheCaricate testata; // the header row of the reading

    TestataPrenotazione campiTestata;
    RigheCamere righeCamere;
    RigheAccessori righeAccessori;
    RigheAnagrafiche righeAnagrafiche;
};

} // namespace vm::bookings
