#pragma once

#include "frontdesk/OccupancyRoom.h"
#include "frontdesk/RoomBoardStyle.h"

class QPainter;
class QRectF;

namespace vm::frontdesk {

// The nine pictures of the room cells, painted: modern blue doors and classic wooden doors
// (ajar when free, closed with one red hanger for one booking, two for several) and symbol
// tiles (a green tick, a red prohibition sign, two of them). Square, on a transparent ground,
// drawn to any size.
class RoomCellPicture
{
public:
    static void paint(QPainter &painter, const QRectF &square, RoomBoardStyle style, OccupancyState state);

private:
    static void paintDoor(QPainter &painter, bool classic, OccupancyState state);
    static void paintSymbol(QPainter &painter, OccupancyState state);
};

} // namespace vm::frontdesk
