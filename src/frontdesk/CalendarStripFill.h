#pragma once

#include "frontdesk/RoomBoardStyle.h"

#include "db/Database.h"

#include <QString>

#include <vector>

namespace vm::frontdesk {

// The half days of the calendar strip for one room. A booking takes the afternoon of its arrival
// day (right half, ">"), both halves of the days in between ("."), and the morning of its
// departure day (left half, ">"), so that a departure and the next arrival share a day.
// Consecutive bookings alternate between two reds; a booking with an arrived guest in the room
// shows bold. Half days by day index 0 .. N (index 0 and N lie outside the shown days).
struct CalendarStripFill {
    static constexpr int FirstBookingColour = boardRgb(255, 128, 128);
    static constexpr int SecondBookingColour = boardRgb(253, 60, 60);

    struct HalfDay {
        QString caption;
        int colour = 0;
        bool bold = false; // bold 8 point when the booking has an arrived guest, else normal 5 point
    };
    struct Line {
        vm::DateTime dal;
        vm::DateTime al;
        bool arrivati = false;
    };

    std::vector<HalfDay> pm; // left halves (the morning)
    std::vector<HalfDay> am; // right halves (the afternoon and the night)

    static int freeColour(RoomBoardStyle style);

    // Lines in the order of their arrival days, painted in that order: where two meet, the later
    // one paints over the earlier.
    static CalendarStripFill compute(const vm::DateTime &inizio, int giorni, const std::vector<Line> &lines,
                                     RoomBoardStyle style);

    // The room's open lines that meet the strip's window (from the day before its first day to
    // the day after its last), by arrival day, each with whether a guest of its booking has
    // arrived in the room. No room: no lines.
    static std::vector<Line> read(const db::Database &archive, const QString &nroCamera, const vm::DateTime &inizio,
                                  int giorni);
};

} // namespace vm::frontdesk
