#include "frontdesk/OccupancyRule.h"

#include <algorithm>

namespace vm::frontdesk {

bool OccupancyRule::overlaps(const vm::DateTime &dal, const vm::DateTime &al, const OccupancyPeriod &period)
{
    return shared::AvailabilityRules::roomNightsOverlap(dal, al, period.dal, period.al);
}

OccupancyRule::SqlCondition OccupancyRule::sqlCondition(const OccupancyPeriod &period)
{
    return shared::AvailabilityRules::roomNightsNearCondition(period.dal, period.al);
}

std::array<OccupancyRule::SqlCondition, 2> OccupancyRule::sqlBranches(const OccupancyPeriod &period)
{
    return shared::AvailabilityRules::roomNightsBranches(period.dal, period.al);
}

bool OccupancyRule::isPresent(const std::optional<vm::DateTime> &arrivo, const std::optional<vm::DateTime> &partenza,
                              const OccupancyPeriod &period)
{
    if (arrivo && partenza)
        return overlaps(*arrivo, *partenza, period);
    if (arrivo)
        return arrivo->dayNumber() < period.al.dayNumber();
    if (partenza)
        return partenza->dayNumber() > period.dal.dayNumber();
    return false;
}

std::array<OccupancyRule::SqlCondition, 4> OccupancyRule::presentBranches(const OccupancyPeriod &period)
{
    const auto [after, by] = sqlBranches(period);
    const auto [noDeparture, noArrival] = presentWithADayMissing(period);
    return {after, by, noDeparture, noArrival};
}

std::array<OccupancyRule::SqlCondition, 2> OccupancyRule::presentWithADayMissing(const OccupancyPeriod &period)
{
    // The known day is compared through datevalue so that a stay with a day missing is found by
    // the missing day, not by a range over years of stays.
    return {SqlCondition{QStringLiteral("Al IS NULL AND datevalue(Dal) < ?"), {period.al.dateOnly()}},
            SqlCondition{QStringLiteral("Dal IS NULL AND datevalue(Al) > ?"), {period.dal.dateOnly()}}};
}

// On day values x (of Dal) and y (of Al) the rule is the union of three ranges:
//   R1: x <= D1 - 1 and y >= D1 + 1;   R2: x <= D2 - 1 and y >= D2 + 1;   R3: x >= D1 and y <= D2.
// R3 shares no point with R1 (x) nor with R2 (y). R2 outside R1 is the part with x >= D1, and
// the part with y <= D1, which is not empty only for a period that ends before it begins.
std::vector<db::IntervalIndex::Box> OccupancyRule::boxes(const OccupancyPeriod &period)
{
    const std::int64_t d1 = period.dal.dayNumber(), d2 = period.al.dayNumber();
    const std::vector<db::IntervalIndex::Box> all{
        {std::nullopt, d1 - 1, d1 + 1, std::nullopt},
        {d1, d2 - 1, d2 + 1, std::nullopt},
        {std::nullopt, std::min(d1, d2) - 1, d2 + 1, d1},
        {d1, std::nullopt, std::nullopt, d2},
    };
    std::vector<db::IntervalIndex::Box> boxes;
    for (const db::IntervalIndex::Box &b : all) {
        const bool emptyFrom = b.fromMin && b.fromMax && *b.fromMin > *b.fromMax;
        const bool emptyTo = b.toMin && b.toMax && *b.toMin > *b.toMax;
        if (!emptyFrom && !emptyTo)
            boxes.push_back(b);
    }
    return boxes;
}

} // namespace vm::frontdesk
