#pragma once

#include "frontdesk/OccupancyPeriod.h"

#include "shared/AvailabilityRules.h"

#include <optional>

namespace vm::frontdesk {

// The room rule of the board, its counters, the information panel and the calendar strip: a
// stored room period Dal..Al takes a room in D1..D2 by the program's one rule for rooms
// (shared::AvailabilityRules): (Dal < D1 and Al > D1) or (Dal < D2 and Al > D2) or
// (Dal >= D1 and Al <= D2), on day values; a departure day is free for the next arrival.
class OccupancyRule
{
public:
    using SqlCondition = shared::AvailabilityRules::SqlCondition;

    static bool overlaps(const vm::DateTime &dal, const vm::DateTime &al, const OccupancyPeriod &period);

    // The rule as a condition on the columns Dal and Al of a selection, with one more term that
    // the rule implies and that a plain index can serve: the line ends after the earlier of D1
    // and D2, or begins on or after D1. The rule reduces the stored days in the selection, which
    // no index can help with; the extra term lets an index on Al (and on Dal) pick the few lines
    // near the period out of years of them.
    static SqlCondition sqlCondition(const OccupancyPeriod &period);

    // An arrived guest is present in the period when the stay DataArrivo..DataPartenza meets it
    // by the room rule. A stay with one day missing is taken as open at that end: arrived with no
    // departure yet, present from the arrival on (arrival before D2); a departure but no arrival,
    // present up to the departure (departure after D1). No day at all: not present. Both counters
    // of persons present use this one choice.
    static bool isPresent(const std::optional<vm::DateTime> &arrivo, const std::optional<vm::DateTime> &partenza,
                          const OccupancyPeriod &period);
    // The same on the columns Dal and Al: select the guests' rows with their DataArrivo AS Dal
    // and DataPartenza AS Al, and put this condition on the outer selection.
    static SqlCondition presentCondition(const OccupancyPeriod &period);
};

} // namespace vm::frontdesk
