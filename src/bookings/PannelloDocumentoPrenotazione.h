#pragma once

#include "rooms/Rifiuto.h"

#include <QString>

#include <optional>

namespace vm::bookings {

// The boxes of a booking's document panel as shown, the same for a room, a hall and a beach
// booking: the type, the date and the number as typed.
struct PannelloDocumentoPrenotazione {
    QString tipo;
    QString data;
    QString numero;
};

// What asking a booking's panel for its document did.
struct EsitoDocumentoPrenotazione {
    bool registrato = false;
    std::optional<rooms::Rifiuto> rifiuto; // a check of the panel refused: nothing was tried
};

} // namespace vm::bookings
