#include "shared/AvailabilityRules.h"

#include <QRegularExpression>

#include <algorithm>

namespace vm::shared {

namespace {

using vm::DateTime;

std::int64_t day(const DateTime &d)
{
    return d.dayNumber();
}

int endOfSlot(int seconds)
{
    return seconds == 0 ? AvailabilityRules::SecondsPerDay : seconds;
}

} // namespace

bool AvailabilityRules::roomNightsOverlap(const DateTime &dal, const DateTime &al, const DateTime &d1,
                                          const DateTime &d2)
{
    const auto s = day(dal), e = day(al), a = day(d1), b = day(d2);
    return (s < a && e > a) || (s < b && e > b) || (s >= a && e <= b);
}

bool AvailabilityRules::daysOverlap(const DateTime &dal, const DateTime &al, const DateTime &d1, const DateTime &d2)
{
    const auto s = day(dal), e = day(al), a = day(d1), b = day(d2);
    return (s <= a && e >= a) || (s <= b && e >= b) || (s >= a && e <= b);
}

bool AvailabilityRules::beachLinesOverlap(const DateTime &dal1, const DateTime &al1, const DateTime &dal2,
                                          const DateTime &al2)
{
    const auto s1 = day(dal1), e1 = day(al1), s2 = day(dal2), e2 = day(al2);
    return (s1 <= s2 && e1 >= s2) || s1 == s2 || (s1 > s2 && s1 <= e2);
}

std::optional<int> AvailabilityRules::hourOf(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d{1,2})[.:](\d{1,2})(?:[.:](\d{1,2}))?\s*$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int h = match.captured(1).toInt();
    const int m = match.captured(2).toInt();
    const int s = match.capturedLength(3) ? match.captured(3).toInt() : 0;
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return h * 3600 + m * 60 + s;
}

std::optional<int> AvailabilityRules::hourOf(const vm::db::Value &stored)
{
    using Kind = vm::db::Value::Kind;
    switch (stored.kind()) {
    case Kind::Date: return stored.toDate().secondsOfDay();
    case Kind::Double:
    case Kind::Integer: return DateTime::fromSerial(stored.toDouble()).secondsOfDay();
    case Kind::Text: return hourOf(stored.toString());
    default: return std::nullopt;
    }
}

bool AvailabilityRules::slotsClash(int sFrom, int sTo, int rFrom, int rTo)
{
    sTo = endOfSlot(sTo);
    rTo = endOfSlot(rTo);
    return (sFrom < rFrom && sTo > rFrom) || (sFrom < rTo && sTo > rTo) || (sFrom >= rFrom && sTo <= rTo);
}

bool AvailabilityRules::SovrapposizioneCamere(const QString &camera1, const DateTime &dal1, const DateTime &al1,
                                              const QString &camera2, const DateTime &dal2, const DateTime &al2)
{
    return camera1 == camera2 && roomNightsOverlap(dal1, al1, dal2, al2);
}

bool AvailabilityRules::SovrapposizioneArticoliSpiaggia(const QString &codice1, const QString &numero1,
                                                        const DateTime &dal1, const DateTime &al1,
                                                        const QString &codice2, const QString &numero2,
                                                        const DateTime &dal2, const DateTime &al2)
{
    return codice1 == codice2 && numero1 == numero2 && beachLinesOverlap(dal1, al1, dal2, al2);
}

bool AvailabilityRules::ControllaSovrapposizioneRigaSala(const QString &sala1, const DateTime &dal1,
                                                         const DateTime &al1, const QString &daOra1,
                                                         const QString &aOra1, const QString &sala2,
                                                         const DateTime &dal2, const DateTime &al2,
                                                         const QString &daOra2, const QString &aOra2)
{
    if (sala1 != sala2 || !daysOverlap(dal1, al1, dal2, al2))
        return false;
    const auto rFrom = hourOf(daOra1), rTo = hourOf(aOra1), sFrom = hourOf(daOra2), sTo = hourOf(aOra2);
    if (!rFrom || !rTo || !sFrom || !sTo)
        return true; // hours that cannot be compared never leave the hall free
    return slotsClash(*sFrom, *sTo, *rFrom, *rTo);
}

namespace {

// The room rule's text; its values are the requested days, bound in the order of its marks.
constexpr char kRoomNights[] = "((Dal < ? AND Al >= ?) OR (Dal < ? AND Al >= ?) OR (Dal >= ? AND Al < ?))";

} // namespace

// The rules compare day values. A stored value is its day plus any time of day, so against the
// whole days D of the request: day(x) < D is x < D, day(x) > D is x >= D + 1, day(x) >= D is
// x >= D, day(x) <= D is x < D + 1. Written so, the conditions are exact and an index on the
// stored days serves them.
AvailabilityRules::SqlCondition AvailabilityRules::roomNightsCondition(const DateTime &d1, const DateTime &d2)
{
    const vm::db::Value a(d1.dateOnly()), b(d2.dateOnly());
    const vm::db::Value afterA(d1.dateOnly().addDays(1)), afterB(d2.dateOnly().addDays(1));
    return {QString::fromLatin1(kRoomNights), {a, afterA, b, afterB, a, afterB}};
}

// A stored value is at least its day, so a line whose day of departure is past m has Al >= m + 1,
// and one whose day of arrival is D1 or later has Dal >= D1; and for whole days the converse
// holds too. The first two parts of the rule need the departure past D1 or D2, so past m; the
// third takes a line that ends by m only when it begins on or after D1.
AvailabilityRules::SqlCondition AvailabilityRules::roomNightsNearCondition(const DateTime &d1, const DateTime &d2)
{
    static const QString text = QStringLiteral("(%1 AND (Al >= ? OR Dal >= ?))").arg(QString::fromLatin1(kRoomNights));
    return {text, roomNightsNearParams(d1, d2)};
}

void AvailabilityRules::appendRoomNightsNearParams(vm::db::Params &params, const DateTime &d1, const DateTime &d2)
{
    const DateTime a = d1.dateOnly(), b = d2.dateOnly();
    const DateTime afterA = a.addDays(1), afterB = b.addDays(1);
    params.emplace_back(a);
    params.emplace_back(afterA);
    params.emplace_back(b);
    params.emplace_back(afterB);
    params.emplace_back(a);
    params.emplace_back(afterB);
    params.emplace_back(std::min(a, b).addDays(1));
    params.emplace_back(a);
}

vm::db::Params AvailabilityRules::roomNightsNearParams(const DateTime &d1, const DateTime &d2)
{
    vm::db::Params params;
    params.reserve(8);
    appendRoomNightsNearParams(params, d1, d2);
    return params;
}

std::array<AvailabilityRules::SqlCondition, 2> AvailabilityRules::roomNightsBranches(const DateTime &d1, const DateTime &d2)
{
    const DateTime day1 = d1.dateOnly();
    const DateTime m = std::min(day1, d2.dateOnly());
    const SqlCondition rule = roomNightsCondition(d1, d2);
    const auto led = [&rule](const QString &lead, vm::db::Params params) {
        SqlCondition c{lead + QStringLiteral(" AND ") + rule.text, std::move(params)};
        c.params.insert(c.params.end(), rule.params.begin(), rule.params.end());
        return c;
    };
    return {led(QStringLiteral("Al >= ?"), {m.addDays(1)}), led(QStringLiteral("Dal >= ? AND Al < ?"), {day1, m.addDays(1)})};
}

AvailabilityRules::SqlCondition AvailabilityRules::daysCondition(const DateTime &d1, const DateTime &d2)
{
    const vm::db::Value a(d1.dateOnly()), b(d2.dateOnly());
    const vm::db::Value afterA(d1.dateOnly().addDays(1)), afterB(d2.dateOnly().addDays(1));
    return {QStringLiteral("((Dal < ? AND Al >= ?) OR (Dal < ? AND Al >= ?) OR (Dal >= ? AND Al < ?))"),
            {afterA, a, afterB, b, a, afterB}};
}

} // namespace vm::shared
