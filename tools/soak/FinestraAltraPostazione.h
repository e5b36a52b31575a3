#pragma once

#include "beach/PrenotazioneSpiaggiaCaricata.h"
#include "bookings/SchedaPrenotazione.h"

#include "shared/RecordLetto.h"

namespace vm::soak {

// A booking window of the second workstation, as it loaded the booking: what its document panel
// and its charge frame bill, kept open after a change until the booking is billed. One of the
// three, by the booking's kind.
struct FinestraAltraPostazione {
    bookings::SchedaPrenotazione camere;          // a room booking, as the booking form loads it
    shared::RecordLetto sala;                     // a hall booking, in the window's one reading
    beach::PrenotazioneSpiaggiaCaricata spiaggia; // a beach booking, its reading and its values
};

} // namespace vm::soak
