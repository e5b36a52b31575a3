#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>

namespace vm::bookings {

class RigheAnagrafiche;
class RigheCamere;

// The nights a room line is booked and priced for on which none of the room's guests stays: a
// guest may leave before the others, but a room whose every guest has left still bills its
// nights. A line's guests are the guests given its room whose stay touches the line's period; a
// guest of the room without dates stays for the whole line. A line that has no guest (guests
// still to be entered) is left alone.
class NottiSenzaOspiti
{
public:
    struct Camera {
        QString numero;
        vm::DateTime arrivo;
        vm::DateTime partenza;
        QList<vm::DateTime> notti; // the nights without a guest, in order
    };

    // The room lines with nights without a guest, in grid order.
    static QList<Camera> trova(const RigheCamere &camere, const RigheAnagrafiche &ospiti);

    // The question asked before such a booking is saved; empty when there is none.
    static QString domanda(const QList<Camera> &camere);
};

} // namespace vm::bookings
