/*
 * Turns one occupancy room into the values its board cell shows. Whether the room is free decides
 * the number's colour and the head count; the period and the style then settle the capacity label
 * and its frame.
 */
#include "frontdesk/RoomCellLook.h"

namespace vm::frontdesk {

RoomCellLook RoomCellLook::of(const OccupancyRoom &room, const OccupancyPeriod &period, RoomBoardStyle style,
                              bool multiAzienda)
{
    RoomCellLook look;
    look.state = room.state;
    look.numero = room.nroCamera;
    look.toolTip = room.nroCamera;
    if (room.state == OccupancyState::PiuPrenotazioni)
        look.toolTip += QStringLiteral(" (") + QString::number(room.righe) + QLatin1Char(')');

    const bool free = room.state == OccupancyState::Libera;
    look.numeroColour = free ? SystemButtonText : DarkRed;
    look.personePresenti = free ? QStringLiteral("0") : QString::number(room.personePresenti);
    look.coloreTipologia = room.colore;
    if (room.nroPersone)
        look.capienza = QString::number(*room.nroPersone);

    look.numeroPostiColour = DarkGrey;
    look.numeroPostiBorder = false;
    // Both texts must be set by now, as the label and its colour are built from them. Two present
    // in a room for four give " 2 | 4 " in olive, four present give green.
    if (!free && period.isOneNight()) {
        look.numeroPostiBorder = true;
        look.numeroPosti = QLatin1Char(' ') + look.personePresenti + QStringLiteral(" | ") + look.capienza + QLatin1Char(' ');
        // Compared as texts, as the capacity label shows them.
        if (look.personePresenti == QLatin1String("0"))
            look.numeroPostiColour = Red;
        else if (look.personePresenti == look.capienza)
            look.numeroPostiColour = Green;
        else
            look.numeroPostiColour = Olive;
    } else {
        look.numeroPosti = QLatin1Char(' ') + look.capienza + QLatin1Char(' ');
    }
    // Adds the frame whichever branch ran above; in the other styles it stays with occupied cells
    // of a one-night board.
    if (style == RoomBoardStyle::Simboli)
        look.numeroPostiBorder = true;

    if (multiAzienda)
        look.codiceAzienda = room.codiceAzienda;
    return look;
}

} // namespace vm::frontdesk
