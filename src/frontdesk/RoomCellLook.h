#pragma once

#include "frontdesk/OccupancyPeriod.h"
#include "frontdesk/OccupancyRoom.h"
#include "frontdesk/RoomBoardStyle.h"

#include <QString>

#include <optional>

namespace vm::frontdesk {

// What a room cell shows, worked out from the room's state before anything is drawn: the
// picture's state and tooltip, the number's colour, the capacity label (capacity alone, or on a
// one-night board "present | capacity" coloured by how full the room is), the type's colour
// and the company code. Colours are Windows RGB numbers; a negative one is a system colour.
struct RoomCellLook {
    static constexpr int SystemButtonText = static_cast<int>(0x80000012u);
    static constexpr int DarkRed = boardRgb(192, 0, 0);
    static constexpr int DarkGrey = boardRgb(64, 64, 64);
    static constexpr int Red = boardRgb(255, 0, 0);
    static constexpr int Green = boardRgb(0, 128, 0);
    static constexpr int Olive = boardRgb(128, 128, 0);

    OccupancyState state = OccupancyState::Libera;
    QString numero;              // the room number, the caption of Numero
    QString toolTip;             // the number, for several bookings followed by " (n)"
    int numeroColour = SystemButtonText;
    QString personePresenti;     // "0" for a free room
    QString capienza;            // NroPersone of the room's type, "" without one
    QString numeroPosti;         // the caption of NumeroPosti
    int numeroPostiColour = DarkGrey;
    bool numeroPostiBorder = false;
    std::optional<int> coloreTipologia;
    QString codiceAzienda;       // shown only when not empty (multi-company mode)

    bool operator==(const RoomCellLook &) const = default;

    static RoomCellLook of(const OccupancyRoom &room, const OccupancyPeriod &period, RoomBoardStyle style,
                           bool multiAzienda);
};

} // namespace vm::frontdesk
