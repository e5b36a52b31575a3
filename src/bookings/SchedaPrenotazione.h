#pragma once

#include "bookings/RigheAccessori.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"
#include "bookings/TestataPrenotazione.h"

namespace vm::bookings {

// A room booking as the booking form shows it: its header, room lines, extras and guests.
struct SchedaPrenotazione {
    TestataPrenotazione testata;
    RigheCamere camere;
    RigheAccessori accessori;
    RigheAnagrafiche anagrafiche;
};

} // namespace vm::bookings
