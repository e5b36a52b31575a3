#pragma once

#include "frontdesk/OccupancyPeriod.h"

#include "shared/AvailabilityRules.h"

#include "db/IntervalIndex.h"

#include <array>
#include <optional>
#include <vector>

namespace vm::frontdesk {

// The room rule of the board, its counters, the information panel and the calendar strip: a
// stored room period Dal..Al takes a room in D1..D2 by the program's one rule for rooms
// (shared::AvailabilityRules): (Dal < D1 and Al > D1) or (Dal < D2 and Al > D2) or
// (Dal >= D1 and Al <= D2), on day values; a departure day is free for the next arrival.
//
// The rule reduces the stored days in the selection, which no index can help with. On an archive
// of years of lines the board therefore joins to it terms that the rule implies and that a plain
// index on the days can serve, so that only the lines near the period are read.
class OccupancyRule
{
public:
    using SqlCondition = shared::AvailabilityRules::SqlCondition;

    static bool overlaps(const vm::DateTime &dal, const vm::DateTime &al, const OccupancyPeriod &period);

    // The rule on the columns Dal and Al, with the term it implies: the line ends after the
    // earlier of D1 and D2, or begins on or after D1. For the lines of one room.
    static SqlCondition sqlCondition(const OccupancyPeriod &period);
    // The rule split by where a line ends, each part led by a range on one column: the lines that
    // end after the earlier of D1 and D2 (an index on the room and Al serves it), and those that
    // end no later yet begin on or after D1 (a line of no nights on D1, or one stored back to front;
    // an index on the room and Dal serves it). Together they are the rule's lines, none twice.
    static std::array<SqlCondition, 2> sqlBranches(const OccupancyPeriod &period);

    // An arrived guest is present in the period when the stay DataArrivo..DataPartenza meets it
    // by the room rule. A stay with one day missing is taken as open at that end: arrived with no
    // departure yet, present from the arrival on (arrival before D2); a departure but no arrival,
    // present up to the departure (departure after D1). No day at all: not present. Both counters
    // of persons present use this one choice.
    static bool isPresent(const std::optional<vm::DateTime> &arrivo, const std::optional<vm::DateTime> &partenza,
                          const OccupancyPeriod &period);
    // The same as four parts that exclude each other, on the columns Dal (the arrival) and Al (the
    // departure), each led by a range on one of them: the two of sqlBranches, the stays without a
    // departure and the stays without an arrival.
    static std::array<SqlCondition, 4> presentBranches(const OccupancyPeriod &period);

    // The rule as ranges of the days of Dal and Al that exclude each other: a period with both
    // days meets D1..D2 exactly when its two days fall in one of them. An interval index on the
    // two days (db::IntervalIndex) reads them near the period.
    static std::vector<db::IntervalIndex::Box> boxes(const OccupancyPeriod &period);
    // The parts of presentBranches for the stays with a day missing, which such an index does
    // not hold.
    static std::array<SqlCondition, 2> presentWithADayMissing(const OccupancyPeriod &period);
};

} // namespace vm::frontdesk
