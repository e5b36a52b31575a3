#pragma once

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <array>

#include <optional>

namespace vm::shared {

// The overlap rules that keep a room, a beach place or a hall from being booked twice. Each rule
// is written once, as a function on periods and as the condition that selects the clashing rows
// of the archive; every availability test and every form's check uses these.
//
// Periods are compared on their day values (any time of day is ignored). Rooms are let by the
// night, so a departure day may be the next arrival day; beach places and halls are used on every
// day of their period, the last included. Hall rows carry a daily slot "HH.MM"-"HH.MM" in which
// an end of midnight is the end of the day, so 0.00-0.00 is the whole day.
class AvailabilityRules
{
public:
    static constexpr int SecondsPerDay = 24 * 3600;

    // Room lines: the stored stay dal..al against the requested d1..d2, as
    // (dal < d1 and al > d1) or (dal < d2 and al > d2) or (dal >= d1 and al <= d2).
    static bool roomNightsOverlap(const vm::DateTime &dal, const vm::DateTime &al, const vm::DateTime &d1,
                                  const vm::DateTime &d2);
    // Beach places and hall days: the stored dal..al against the requested d1..d2, as
    // (dal <= d1 and al >= d1) or (dal <= d2 and al >= d2) or (dal >= d1 and al <= d2).
    static bool daysOverlap(const vm::DateTime &dal, const vm::DateTime &al, const vm::DateTime &d1,
                            const vm::DateTime &d2);
    // Two beach lines held in memory: (dal1 <= dal2 and al1 >= dal2) or dal1 = dal2 or
    // (dal1 > dal2 and dal1 <= al2).
    static bool beachLinesOverlap(const vm::DateTime &dal1, const vm::DateTime &al1, const vm::DateTime &dal2,
                                  const vm::DateTime &al2);

    // An hour "9.00", "09.00", "9:00" or "09.00.00" as seconds from midnight; nullopt when the
    // text is no time of day.
    static std::optional<int> hourOf(const QString &text);
    // A stored hour (a date field holding a time, or its text); nullopt when empty or unreadable.
    static std::optional<int> hourOf(const vm::db::Value &stored);
    // Two daily slots, stored S and requested R, each start..end in seconds from midnight: an end
    // of 0 is read as the end of the day. They clash when
    // (sFrom < rFrom and sTo > rFrom) or (sFrom < rTo and sTo > rTo) or (sFrom >= rFrom and sTo <= rTo).
    static bool slotsClash(int sFrom, int sTo, int rFrom, int rTo);

    // The in-memory comparisons of the booking forms: line (or row) 1 is the new one, 2 the one
    // already in the grid. Codes compare exactly, letter case included.
    static bool SovrapposizioneCamere(const QString &camera1, const vm::DateTime &dal1, const vm::DateTime &al1,
                                      const QString &camera2, const vm::DateTime &dal2, const vm::DateTime &al2);
    static bool SovrapposizioneArticoliSpiaggia(const QString &codice1, const QString &numero1,
                                                const vm::DateTime &dal1, const vm::DateTime &al1,
                                                const QString &codice2, const QString &numero2,
                                                const vm::DateTime &dal2, const vm::DateTime &al2);
    // Any of the four hours that is no time makes the rows clash, once hall and days match.
    static bool ControllaSovrapposizioneRigaSala(const QString &sala1, const vm::DateTime &dal1,
                                                 const vm::DateTime &al1, const QString &daOra1,
                                                 const QString &aOra1, const QString &sala2,
                                                 const vm::DateTime &dal2, const vm::DateTime &al2,
                                                 const QString &daOra2, const QString &aOra2);

    // The same period rules as conditions on the stored Dal and Al of a selection, with the
    // requested days bound in the order of their "?" marks. A row whose Dal or Al is empty never
    // satisfies them.
    struct SqlCondition {
        QString text;
        vm::db::Params params;
    };
    static SqlCondition roomNightsCondition(const vm::DateTime &d1, const vm::DateTime &d2);
    static SqlCondition daysCondition(const vm::DateTime &d1, const vm::DateTime &d2);
    // The room rule with a term it implies that indexes on the room and each day serve, so that
    // a room's lines far from the period are not read: the line ends after the earlier of D1
    // and D2, or begins on or after D1.
    static SqlCondition roomNightsNearCondition(const vm::DateTime &d1, const vm::DateTime &d2);
    // Its values alone, in the order of its marks (its text is the same for every period), and
    // the same added to the end of a statement's values.
    static vm::db::Params roomNightsNearParams(const vm::DateTime &d1, const vm::DateTime &d2);
    static void appendRoomNightsNearParams(vm::db::Params &params, const vm::DateTime &d1, const vm::DateTime &d2);
    // The same split by where a line ends, each part led by a range on one column: the lines that
    // end after the earlier of D1 and D2, and those that end no later yet begin on or after D1 (a
    // line of no nights on D1, or one stored back to front). Together they are the rule's lines,
    // none twice.
    static std::array<SqlCondition, 2> roomNightsBranches(const vm::DateTime &d1, const vm::DateTime &d2);
};

} // namespace vm::shared
