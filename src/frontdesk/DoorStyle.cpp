/*
 * Maps each look of the room board to its stored number, menu entry, caption and pictures, without
 * keeping any state. Modern doors are the fallback for stored numbers, menu entries and captions,
 * while picture names fall back to the symbols.
 */
#include "frontdesk/DoorStyle.h"

namespace vm::frontdesk {

DoorStyle::Style DoorStyle::fromStored(double value)
{
    // The match is exact, so 0, 3 or 1.5 all give the modern doors.
    if (value == 1)
        return Style::PorteClassiche;
    if (value == 2)
        return Style::Simboli;
    return Style::PorteModerne;
}

int DoorStyle::storedValue(Style style)
{
    // The number written is the enumerator's own, so renumbering the styles would change what
    // archives hold and break the way back through fromStored.
    return int(style);
}

QString DoorStyle::menuName(Style style)
{
    switch (style) {
    case Style::PorteClassiche:
        return QStringLiteral("M_Classico");
    case Style::Simboli:
        return QStringLiteral("M_Simbolo");
    // Leaves the switch for the shared return below, which also serves a value outside the
    // enumeration.
    case Style::PorteModerne:
        break;
    }
    return QStringLiteral("M_Moderno");
}

QString DoorStyle::caption(Style style)
{
    switch (style) {
    case Style::PorteClassiche:
        return QStringLiteral("Porte Classiche");
    case Style::Simboli:
        return QStringLiteral("Simboli");
    case Style::PorteModerne:
        break;
    }
    return QStringLiteral("Porte Moderne");
}

QString DoorStyle::pictureName(Style style, State state)
{
    // The names keep the window's own spelling, "Moderno_camera" with its small c included.
    switch (style) {
    case Style::PorteModerne:
        // Whatever is neither free nor occupied takes the picture for several bookings; the other
        // styles choose the same way.
        return state == State::Libera     ? QStringLiteral("Moderno_camera")
               : state == State::Occupata ? QStringLiteral("Moderno_CameraOccupata")
                                          : QStringLiteral("Moderno_CameraPiuPrenotazioni");
    case Style::PorteClassiche:
        return state == State::Libera     ? QStringLiteral("Classico_Camera")
               : state == State::Occupata ? QStringLiteral("Classico_CameraOccupata")
                                          : QStringLiteral("Classico_CameraPiuPrenotazioni");
    case Style::Simboli:
        break;
    }
    return state == State::Libera     ? QStringLiteral("Simbolo_Camera")
           : state == State::Occupata ? QStringLiteral("Simbolo_CameraOccupata")
                                      : QStringLiteral("Simbolo_CameraPiuPrenotazioni");
}

QString DoorStyle::pictureFile(Style style, State state)
{
    // The path is relative; Simboli with Libera gives "pictures/doors/Simbolo_Camera.svg".
    return QString::fromLatin1(PictureFolder) + u'/' + pictureName(style, state) + QStringLiteral(".svg");
}

int DoorStyle::pictureSide(Style style)
{
    return style == Style::PorteClassiche ? 200 : 250;
}

} // namespace vm::frontdesk
