#pragma once

#include "frontdesk/OccupancyRequest.h"
#include "frontdesk/OccupancySnapshot.h"

#include "db/Database.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vm::frontdesk {

// Reads the board's state for a period with a few set-based queries, whatever the size of the
// archive: the room plan, the room types, the open room lines that meet the period and the
// arrived guests present in it. Nothing is read per room. Failures throw db::DbError.
class OccupancyLoader
{
public:
    explicit OccupancyLoader(const db::Database &archive) : m_db(archive) {}

    OccupancySnapshot load(const OccupancyRequest &request) const;

    // The bookings of the open room lines of one room that meet the period, one entry per line,
    // in the order the lines were written.
    std::vector<std::int64_t> roomBookings(const QString &nroCamera, const OccupancyPeriod &period) const;
    // The room's type as the room plan gives it (TipologiaDellaCamera); "" for no such room.
    QString tipologiaDellaCamera(const QString &nroCamera) const;

    // The floor that the text of NroPiano names: the number it begins with, 0 when none ("2b": 2).
    static double floorNumber(const QString &nroPianoText);

private:
    const db::Database &m_db;
};

} // namespace vm::frontdesk
