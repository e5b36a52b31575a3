#pragma once

#include "bookings/PrenotazioneCaricata.h"
#include "bookings/RigheAccessori.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"
#include "bookings/TestataPrenotazione.h"

namespace vm::bookings {

// A room booking as the booking form shows it: its header, room lines, extras and guests, and what
// the form loaded (nothing for a booking not loaded from the archive).
struct SchedaPrenotazione {
    TestataPrenotazione testata;
    RigheCamere camere;
    RigheAccessori accessori;
    RigheAnagrafiche anagrafiche;
    PrenotazioneCaricata caricata;
};

} // namespace vm::bookings
