#pragma once

#include "frontdesk/OccupancyPeriod.h"

#include "db/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::frontdesk {

// When a stored room period Dal..Al takes a room in the period D1..D2, on day values:
// (Dal < D1 and Al > D1) or (Dal < D2 and Al > D2) or (Dal >= D1 and Al <= D2). A departure day
// is free for the next arrival. The program has this rule once: the board, its counters, the
// information panel and the calendar strip all ask here.
class OccupancyRule
{
public:
    static bool overlaps(std::int64_t dal, std::int64_t al, std::int64_t d1, std::int64_t d2);
    static bool overlaps(const vm::DateTime &dal, const vm::DateTime &al, const OccupancyPeriod &period);

    // The rule as an SQL condition on two date columns (column names of the program's own, never
    // data), with its bound values from sqlParams in the order of its marks. It compares whole
    // days exactly even when a stored value carries a time of day, and it leads each branch with a
    // range on one column so that an index on the departure (or arrival) column can serve it:
    // the lines that end after D1, plus the odd lines that end no later than D1 yet begin on or
    // after it (a line of no nights on D1, or one stored back to front).
    static QString sqlCondition(const QString &dalColumn, const QString &alColumn);
    static db::Params sqlParams(const OccupancyPeriod &period);

    // An arrived guest is present in the period when the stay DataArrivo..DataPartenza meets it
    // by the same rule. A stay with one day missing is taken as open at that end: arrived with
    // no departure yet, present from the arrival on (arrival before D2); departure known but no
    // arrival, present up to the departure (departure after D1). No day at all: not present.
    // The two counters of persons present use this one choice.
    static bool isPresent(const std::optional<vm::DateTime> &arrivo, const std::optional<vm::DateTime> &partenza,
                          const OccupancyPeriod &period);
    static QString presentSqlCondition(const QString &arrivoColumn, const QString &partenzaColumn);
    static db::Params presentSqlParams(const OccupancyPeriod &period);
};

} // namespace vm::frontdesk
