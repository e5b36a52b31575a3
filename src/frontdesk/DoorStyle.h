#pragma once

#include "frontdesk/OccupancyRoom.h"
#include "frontdesk/RoomBoardStyle.h"

#include <QString>

namespace vm::frontdesk {

// The three looks of the room board (Configurazioni > Grafica) and the pictures of each: a free
// room, a room with one booking, a room with several. The choice is remembered for the whole
// archive as "Avvio_Grafica".
class DoorStyle
{
public:
    using Style = RoomBoardStyle;
    using State = OccupancyState;

    static constexpr const char *OptionName = "Avvio_Grafica";

    static constexpr Style All[] = {Style::PorteModerne, Style::PorteClassiche, Style::Simboli};

    // The remembered value: 1 classic, 2 symbols, anything else the design's modern doors.
    static Style fromStored(double value);
    static int storedValue(Style style);

    // The menu entry of a style ("M_Moderno") and its caption ("Porte Moderne").
    static QString menuName(Style style);
    static QString caption(Style style);

    // The picture's name as the window knows it ("Classico_CameraOccupata"), its file under the
    // program folder ("pictures/doors/Classico_CameraOccupata.svg") and its side in pixels.
    static QString pictureName(Style style, State state);
    static QString pictureFile(Style style, State state);
    static int pictureSide(Style style);

    static constexpr const char *PictureFolder = "pictures/doors";
};

} // namespace vm::frontdesk
