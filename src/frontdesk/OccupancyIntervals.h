#pragma once

#include "frontdesk/OccupancyPeriod.h"

#include "db/Database.h"
#include "db/IntervalIndex.h"

#include <QString>

#include <vector>

namespace vm::frontdesk {

// The board's questions on the whole hotel, answered through the interval indexes that the
// archive keeps with its tables (db::IntervalIndex): the open room lines that meet a period and
// the arrived guests present in it are read near the period, whatever the years stored, where the
// indexes on one day would walk every line or stay that ends after it. An archive without them
// (an index that could not be made) is read the other way, by OccupancyLoader.
class OccupancyIntervals
{
public:
    // The names under which the room lines' and the guests' tables declare them.
    static constexpr const char *RoomLinesIndex = "PeriodoCamera_iv";
    static constexpr const char *StaysIndex = "PeriodoSoggiorno_iv";

    // A line or a guest: its room (NULL for none) and, for the rooms asked for, its booking's
    // Indice (NULL for none); no booking is read for the other rooms.
    struct Entry {
        db::Value nroCamera;
        db::Value prenotazione;
    };
    using RoomFilter = db::IntervalIndex::KeyFilter;

    explicit OccupancyIntervals(const db::Database &archive) : m_db(archive) {}

    bool available() const;

    // The open room lines (Tipo 'PrenotazioneCamera', PrenotazioneChiusa = 0) of every room that
    // meet the period by the room rule.
    std::vector<Entry> openRoomLines(const OccupancyPeriod &period, const RoomFilter &withBooking) const;
    // The rooms of the open room lines that meet the period, as the index keys them.
    db::IntervalIndex::Keys openRoomLineRooms(const OccupancyPeriod &period) const;
    // How many arrived guests are present in the period (OccupancyRule::isPresent).
    int personePresenti(const OccupancyPeriod &period) const;

    // The open room lines that meet the period, and the arrived guests present in it, of the
    // rooms numbered as given and of the rooms numbered otherwise (db::IntervalIndex::keyNumber),
    // each read with its row in one statement: a line with its booking, a guest with its
    // booking when that booking is open (NULL otherwise).
    std::vector<Entry> openRoomLinesOf(const OccupancyPeriod &period, const std::vector<std::int64_t> &rooms) const;
    std::vector<Entry> presentGuestsOf(const OccupancyPeriod &period, const std::vector<std::int64_t> &rooms) const;

private:
    const db::Database &m_db;
};

} // namespace vm::frontdesk
