#include "frontdesk/OccupancyRule.h"

#include <algorithm>

namespace vm::frontdesk {

bool OccupancyRule::overlaps(std::int64_t dal, std::int64_t al, std::int64_t d1, std::int64_t d2)
{
    return (dal < d1 && al > d1) || (dal < d2 && al > d2) || (dal >= d1 && al <= d2);
}

bool OccupancyRule::overlaps(const vm::DateTime &dal, const vm::DateTime &al, const OccupancyPeriod &period)
{
    return overlaps(dal.dayNumber(), al.dayNumber(), period.dal.dayNumber(), period.al.dayNumber());
}

// On whole days, with a stored value v that may carry a time of day and a day d:
// day(v) < d is v < d; day(v) > d is v >= d + 1; day(v) >= d is v >= d; day(v) <= d is v < d + 1.
// With m = min(D1, D2): a line whose Al ends after m may meet any branch; one that ends no later
// than m meets only the third (the first two need Al past D1 or D2).
QString OccupancyRule::sqlCondition(const QString &dal, const QString &al)
{
    return QStringLiteral("((%2 >= ? AND ((%1 < ? AND %2 >= ?) OR (%1 < ? AND %2 >= ?) OR (%1 >= ? AND %2 < ?)))"
                          " OR (%1 >= ? AND %2 < ? AND %2 < ?))")
        .arg(dal, al);
}

db::Params OccupancyRule::sqlParams(const OccupancyPeriod &period)
{
    const vm::DateTime d1 = period.dal.dateOnly();
    const vm::DateTime d2 = period.al.dateOnly();
    const vm::DateTime m = std::min(d1, d2);
    return {m.addDays(1), d1, d1.addDays(1), d2, d2.addDays(1), d1, d2.addDays(1),
            d1, m.addDays(1), d2.addDays(1)};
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

QString OccupancyRule::presentSqlCondition(const QString &arrivo, const QString &partenza)
{
    return QStringLiteral("(%1 OR (%3 IS NULL AND %2 < ?) OR (%2 IS NULL AND %3 >= ?))")
        .arg(sqlCondition(arrivo, partenza), arrivo, partenza);
}

db::Params OccupancyRule::presentSqlParams(const OccupancyPeriod &period)
{
    db::Params params = sqlParams(period);
    params.emplace_back(period.al.dateOnly());
    params.emplace_back(period.dal.dateOnly().addDays(1));
    return params;
}

} // namespace vm::frontdesk
