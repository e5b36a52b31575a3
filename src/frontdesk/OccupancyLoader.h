#pragma once

#include "frontdesk/BoardCounters.h"
#include "frontdesk/OccupancyIntervals.h"
#include "frontdesk/OccupancyRequest.h"
#include "frontdesk/OccupancySnapshot.h"

#include "db/Database.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace vm::frontdesk {

// Reads the board's state for a period in a few set-based queries, whatever the size of the
// archive: the floor's rooms, the room types, the open lines that meet the period, the arrived
// guests present in it, and the rooms of the whole plan that are free. Nothing is read room by
// room. The interval indexes of the room lines and of the stays (OccupancyIntervals) read the
// lines and guests of the whole hotel near the period at any distance from today; an archive
// without them is read by the indexes on the room with each day of the lines and on the arrival
// flag with each day of the stays (OccupancyRule::sqlBranches). Failures throw db::DbError.
class OccupancyLoader
{
public:
    explicit OccupancyLoader(const db::Database &archive) : m_db(archive) {}

    // The floor and the counters.
    OccupancySnapshot load(const OccupancyRequest &request) const { return read(request, true); }
    // The floor alone (the counters left at 0). The guests present in each room are read only for
    // a board of one night, the only one that shows them.
    OccupancySnapshot loadFloor(const OccupancyRequest &request) const { return read(request, false); }
    // The rooms of the room plan (every floor and company) that no open line takes in the period,
    // and the arrived guests present in it, of any booking.
    BoardCounters counters(const OccupancyPeriod &period) const;

    // The bookings of the open room lines of one room that meet the period, one entry per line,
    // in the order the lines were written.
    std::vector<std::int64_t> roomBookings(const QString &nroCamera, const OccupancyPeriod &period) const;
    // The room's type as the room plan gives it (TipologiaDellaCamera); "" for no such room.
    QString tipologiaDellaCamera(const QString &nroCamera) const;

    // The floor that the text of NroPiano names (MainWindowPeriod::numeroPiano): nothing for a
    // text that is no whole number, which shows no room rather than another floor's.
    static std::optional<double> floorNumber(const QString &nroPianoText);

private:
    // Room numbers match as the archive matches texts (case and trailing blanks aside), so that
    // what is grouped here is what a query on the number would find.
    struct TextLess {
        bool operator()(const QString &a, const QString &b) const;
    };
    // Rooms by db::TextRules::key of their number, so that what is grouped here is what a query
    // on the number would find.
    using RoomCounts = QHash<QString, int>;
    using RoomNames = QSet<QString>;
    struct RoomLines {
        int righe = 0;
        std::int64_t prenotazione = 0; // of the first line
    };
    using LinesByRoom = QHash<QString, RoomLines>;

    OccupancySnapshot read(const OccupancyRequest &request, bool withCounters) const;
    int camereDisponibili(const OccupancyPeriod &period) const;
    // The guests present; with `perRoom`, also counted by room for those of open bookings.
    int personePresenti(const OccupancyPeriod &period, RoomCounts *perRoom) const;

    // Open lines read through the interval indexes, counted by room with the first line's booking;
    // with `rooms`, of those rooms only. And the rooms of the plan that no line of the period takes.
    static LinesByRoom byRoom(const std::vector<OccupancyIntervals::Entry> &openLines, const RoomNames *rooms = nullptr);
    int freeRooms(const db::IntervalIndex::Keys &taken) const;

    const db::Database &m_db;
};

} // namespace vm::frontdesk
