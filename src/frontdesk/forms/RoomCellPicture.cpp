/*
 * Paints a room's picture with vector shapes in a unit square that paint() maps onto the caller's
 * rectangle, so positions, radii and pen widths in the helpers are fractions of the picture's
 * side. The style picks the painter: Simboli goes to paintSymbol, every other style to paintDoor,
 * where PorteClassiche changes the colours and the panels. The state then picks the figure.
 * Nothing is kept between calls; later shapes cover earlier ones, so the drawing order is part of
 * the picture.
 */
#include "frontdesk/forms/RoomCellPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vm::frontdesk {

namespace {

// A hanger on the door handle: a red card on a string.
void paintHanger(QPainter &p, QPointF handle, double shift)
{
    // shift moves the card sideways while the string still starts at the handle. With the handle
    // at (0.68, 0.5) and shift -0.08, top is (0.60, 0.52) and the card spans x 0.545 to 0.655 and
    // y 0.57 to 0.77.
    const QPointF top = handle + QPointF(shift, 0.02);
    p.setPen(QPen(QColor(90, 20, 20), 0.012));
    p.drawLine(handle, top + QPointF(0, 0.05));
    p.setPen(QPen(QColor(120, 10, 10), 0.01));
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(top.x() - 0.055, top.y() + 0.05, 0.11, 0.2), 0.02, 0.02);
    p.setBrush(QColor(255, 235, 235));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(top.x(), top.y() + 0.08), 0.018, 0.018);
}

} // namespace

void RoomCellPicture::paint(QPainter &painter, const QRectF &square, RoomBoardStyle style, OccupancyState state)
{
    // The helpers change the transform, pen and brush freely; save and restore give the painter
    // back to the caller as it came.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The move comes before the scaling because the corner is in the caller's units; after scale()
    // it would be multiplied by the side. On an 80 pixel square, x 0.5 then lands 40 pixels from
    // the left edge and a 0.015 pen is 1.2 pixels wide.
    painter.translate(square.topLeft());
    painter.scale(square.width(), square.height());
    if (style == RoomBoardStyle::Simboli)
        paintSymbol(painter, state);
    else
        paintDoor(painter, style == RoomBoardStyle::PorteClassiche, state);
    painter.restore();
}

void RoomCellPicture::paintDoor(QPainter &p, bool classic, OccupancyState state)
{
    const QColor frame = classic ? QColor(92, 58, 30) : QColor(60, 68, 84);
    const QColor panel = classic ? QColor(160, 104, 52) : QColor(52, 102, 186);
    const QColor panelDark = classic ? QColor(120, 76, 36) : QColor(34, 72, 140);
    const QRectF opening(0.24, 0.1, 0.52, 0.84);

    // The frame, and the dark room behind the door.
    p.setPen(Qt::NoPen);
    // The frame is a full rectangle; the opening painted over it leaves a border of 0.05 at the
    // left, right and top.
    p.setBrush(frame);
    p.drawRect(QRectF(0.19, 0.05, 0.62, 0.9));
    p.setBrush(QColor(28, 28, 34));
    p.drawRect(opening);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(0.16, 0.93, 0.68, 0.03)); // the sill

    if (state == OccupancyState::Libera) {
        // Ajar: the door swung in on its left hinges, narrower and in perspective.
        const QPolygonF leaf({QPointF(0.24, 0.1), QPointF(0.58, 0.15), QPointF(0.58, 0.89), QPointF(0.24, 0.94)});
        // The hinge edge keeps the full height of the opening, 0.1 to 0.94, and the free edge runs
        // only from 0.15 to 0.89, which gives the perspective.
        p.setBrush(panel);
        p.drawPolygon(leaf);
        // The light fills the gap from the leaf's free edge to the frame; at alpha 90 the dark
        // room still shows through.
        p.setBrush(QColor(255, 236, 170, 90)); // light from the room
        p.drawPolygon(QPolygonF({QPointF(0.58, 0.15), QPointF(0.76, 0.1), QPointF(0.76, 0.94), QPointF(0.58, 0.89)}));
        if (classic) {
            p.setBrush(panelDark);
            p.drawPolygon(QPolygonF({QPointF(0.28, 0.17), QPointF(0.54, 0.2), QPointF(0.54, 0.46), QPointF(0.28, 0.46)}));
            p.drawPolygon(QPolygonF({QPointF(0.28, 0.54), QPointF(0.54, 0.54), QPointF(0.54, 0.83), QPointF(0.28, 0.86)}));
        }
        p.setBrush(QColor(230, 200, 90));
        p.drawEllipse(QPointF(0.53, 0.53), 0.025, 0.025);
        // A free room ends here, so the closed door and the hangers below are for the other states
        // only.
        return;
    }

    p.setBrush(panel);
    p.drawRect(opening);
    if (classic) {
        p.setBrush(panelDark);
        p.drawRect(QRectF(0.3, 0.16, 0.4, 0.3));
        p.drawRect(QRectF(0.3, 0.54, 0.4, 0.33));
    } else {
        p.setBrush(panelDark);
        p.drawRect(QRectF(0.24, 0.1, 0.03, 0.84));
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawRect(QRectF(0.34, 0.18, 0.32, 0.04));
    }
    const QPointF handle(0.68, 0.5);
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(handle, 0.028, 0.028);
    if (state == OccupancyState::PiuPrenotazioni) {
        // The shifted hanger goes first, so the one at the handle lies over it: the cards span x
        // 0.545 to 0.655 and 0.625 to 0.735, overlapping by 0.03.
        paintHanger(p, handle, -0.08);
        paintHanger(p, handle, 0.0);
    } else {
        paintHanger(p, handle, 0.0);
    }
}

void RoomCellPicture::paintSymbol(QPainter &p, OccupancyState state)
{
    p.setPen(QPen(QColor(150, 150, 150), 0.015));
    p.setBrush(QColor(222, 222, 222));
    p.drawRoundedRect(QRectF(0.06, 0.06, 0.88, 0.88), 0.1, 0.1);

    const auto prohibition = [&](QPointF centre, double radius) {
        p.setPen(QPen(QColor(210, 20, 20), radius * 0.28));
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(centre, radius, radius);
        // The bar's ends lie 0.7 × √2, about 0.99, of the radius from the centre, so they meet the
        // ring without sticking out of it. The pen also follows the radius: 0.27 gives a width of
        // about 0.076.
        const double d = radius * 0.7;
        p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
    };
    switch (state) {
    case OccupancyState::Libera: {
        QPainterPath tick;
        tick.moveTo(0.26, 0.52);
        tick.lineTo(0.43, 0.7);
        tick.lineTo(0.75, 0.3);
        p.setPen(QPen(QColor(30, 160, 40), 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case OccupancyState::Occupata: prohibition(QPointF(0.5, 0.5), 0.27); break;
    case OccupancyState::PiuPrenotazioni:
        // The centres are 0.3 apart and the radii add up to 0.42, so the signs overlap; the second
        // one's half-transparent white lets the first show through.
        prohibition(QPointF(0.38, 0.42), 0.21);
        prohibition(QPointF(0.62, 0.6), 0.21);
        break;
    }
}

} // namespace vm::frontdesk
