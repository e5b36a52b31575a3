#include "frontdesk/OccupancyRule.h"

#include <algorithm>

namespace vm::frontdesk {

bool OccupancyRule::overlaps(const vm::DateTime &dal, const vm::DateTime &al, const OccupancyPeriod &period)
{
    return shared::AvailabilityRules::roomNightsOverlap(dal, al, period.dal, period.al);
}

// A stored value is at least its day, so a line whose day of departure is past m has Al >= m + 1,
// and one whose day of arrival is D1 or later has Dal >= D1. The first two branches of the rule
// need the departure past D1 or D2, the third an arrival on or after D1: the term holds for every
// line the rule takes.
OccupancyRule::SqlCondition OccupancyRule::sqlCondition(const OccupancyPeriod &period)
{
    const vm::DateTime d1 = period.dal.dateOnly();
    const vm::DateTime m = std::min(d1, period.al.dateOnly());
    SqlCondition rule = shared::AvailabilityRules::roomNightsCondition(period.dal, period.al);
    rule.text = QStringLiteral("(%1 AND (Al >= ? OR Dal >= ?))").arg(rule.text);
    rule.params.emplace_back(m.addDays(1));
    rule.params.emplace_back(d1);
    return rule;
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

OccupancyRule::SqlCondition OccupancyRule::presentCondition(const OccupancyPeriod &period)
{
    SqlCondition rule = sqlCondition(period);
    rule.text = QStringLiteral("(%1 OR (Al IS NULL AND Dal < ?) OR (Dal IS NULL AND Al >= ?))").arg(rule.text);
    rule.params.emplace_back(period.al.dateOnly());
    rule.params.emplace_back(period.dal.dateOnly().addDays(1));
    return rule;
}

} // namespace vm::frontdesk
