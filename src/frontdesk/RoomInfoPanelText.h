#pragma once

#include "frontdesk/OccupancyPeriod.h"

#include "db/Database.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vm::frontdesk {

// The text of the room information panel: the open bookings of a room in the board's period
// with their guests, lines joined by CR LF. One booking ("Singola"): its days and up to eight
// guests of that room, arrived ones marked " (A) ". Several ("Multipla"): a block per booking
// with all of its guests, until nine lines have been given.
class RoomInfoPanelText
{
public:
    enum class Layout { Singola, Multipla };

    struct Guest {
        QString ragSociale;
        bool arrivato = false;
    };
    struct Line {
        vm::DateTime dal;
        vm::DateTime al;
        std::int64_t prenotazione = 0;
        std::vector<Guest> guests; // Singola: the booking's guests in the room; Multipla: all of them
    };

    // The lines in the order of their arrival days.
    static QString build(const std::vector<Line> &lines, Layout layout);

    // Reads what build needs: the room's open lines that meet the period (by arrival day) and their
    // guests, by name when ordinaPerCliente, else in the booking's own order. At most the lines
    // the text can show are read.
    static std::vector<Line> read(const db::Database &archive, const QString &nroCamera, const OccupancyPeriod &period,
                                  Layout layout, bool ordinaPerCliente);

    static QString load(const db::Database &archive, const QString &nroCamera, const OccupancyPeriod &period,
                        Layout layout, bool ordinaPerCliente)
    {
        return build(read(archive, nroCamera, period, layout, ordinaPerCliente), layout);
    }
};

} // namespace vm::frontdesk
