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
// still to be entered) is left alone. The other way round, a guest staying longer than the room
// is booked pays a board for nights no room is billed for: asked about too.
class NottiSenzaOspiti
{
public:
    struct Camera {
        QString numero;
        vm::DateTime arrivo;
        vm::DateTime partenza;
        QList<vm::DateTime> notti; // the nights without a guest, in order
    };

    // A guest staying on nights that no room line of the booking covers: the board is priced for
    // them while no room is.
    struct Ospite {
        QString nome;
        QString camera; // the guest's room; empty for a guest given none
        QList<vm::DateTime> notti;
    };

    // The room lines with nights without a guest, in grid order.
    static QList<Camera> trova(const RigheCamere &camere, const RigheAnagrafiche &ospiti);
    // The guests with nights outside the lines of their room (of any room, for a guest given
    // none), in list order. A guest without a stay of its own stays as its room does.
    static QList<Ospite> fuori(const RigheCamere &camere, const RigheAnagrafiche &ospiti);

    // The question asked before such a booking is saved; empty when there is none.
    static QString domanda(const QList<Camera> &camere, const QList<Ospite> &ospiti = {});
};

} // namespace vm::bookings
