/*
 * Checks the numbers of free rooms and of persons present that OccupancyLoader reads for a period.
 * Each test fills a temporary archive with rooms and, where needed, bookings, lines and guests,
 * loads a snapshot and compares its counters with expected values. For persons,
 * OccupancyRule::isPresent is held against the same rows, so that the query and the rule cannot
 * drift apart. A period runs from its first day to its departure day, and a stay that only touches
 * one of these ends does not count.
 */
#include "OccupancyTestArchive.h"

#include "frontdesk/OccupancyLoader.h"
#include "frontdesk/OccupancyRule.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace vm::frontdesk;
using occupancytest::date;
using occupancytest::OccupancyTestArchive;

namespace {

// Loads afresh from the archive on each call, so rows added between two calls show up in the
// second. The floor asked for is fixed at "0", yet the room counts below include rooms of other
// floors.
OccupancySnapshot loadFloor(const vm::db::Database &db, const QString &dal, const QString &al)
{
    return OccupancyLoader(db).load({{date(dal), date(al)}, QStringLiteral("0"), 10, 10, false, {}});
}

TEST(BoardCounters, EmptyPlanAndPlanWithoutLines)
{
    // The directory is declared before the archive so that it is destroyed after it: the database
    // is closed before its folder is removed.
    QTemporaryDir dir;
    OccupancyTestArchive a(dir.filePath(QStringLiteral("A.mdb")));
    BoardCounters c = loadFloor(a.db, QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026")).counters;
    EXPECT_EQ(c.camereDisponibiliText(), QStringLiteral("Camere Disponibili: 0"));
    EXPECT_EQ(c.personePresentiText(), QStringLiteral("Persone Presenti: 0"));

    a.camera(QStringLiteral("1"), 0, 0, 0);
    // Rooms 1 and 2 share position 0, 0 on different floors, and room 3 stands far off at 50, 50.
    // None has a line, so all three are free.
    a.camera(QStringLiteral("2"), 0, 0, 1, {}, QStringLiteral("AZ2"));
    a.camera(QStringLiteral("3"), 50, 50, 7);
    c = loadFloor(a.db, QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026")).counters;
    EXPECT_EQ(c.camereDisponibiliText(), QStringLiteral("Camere Disponibili: 3"));
}

// Guests of room 1 in the period 10/05..11/05: whether each counts among the persons present.
struct GuestCase {
    const char *what;
    bool closedBooking;
    // Only 1 means arrived. A null value, arrival unknown, is treated like 0 and the guest is not
    // counted.
    vm::db::Value arrivato;
    // An empty text here or in partenza stands for a day that is not known.
    const char *arrivo;
    const char *partenza;
    bool inTotal;
    // Narrower than inTotal: a guest of a closed booking still counts among all persons present,
    // but not in the room.
    bool inRoom;
};

TEST(BoardCounters, PersonsPresentInThePeriod)
{
    // A known arrival must fall before the departure day and a known departure after the first
    // day. Arriving on 11/05 fails because 11 is not before 11, and leaving on 10/05 fails because
    // 10 is not after 10. One missing day leaves the other to decide; with both missing the guest
    // is absent.
    const GuestCase cases[] = {
        {"stay of the one night", false, 1, "10/05/2026", "11/05/2026", true, true},
        {"long stay around it", false, 1, "01/05/2026", "20/05/2026", true, true},
        {"not arrived", false, 0, "10/05/2026", "11/05/2026", false, false},
        {"arrival unknown", false, vm::db::Value(), "10/05/2026", "11/05/2026", false, false},
        {"leaves on the first day", false, 1, "08/05/2026", "10/05/2026", false, false},
        {"arrives on the departure day", false, 1, "11/05/2026", "13/05/2026", false, false},
        {"closed booking", true, 1, "10/05/2026", "11/05/2026", true, false},
        {"arrived, no departure yet", false, 1, "01/01/2026", "", true, true},
        {"arrived later, no departure", false, 1, "11/05/2026", "", false, false},
        {"departure known, after the first day", false, 1, "", "12/05/2026", true, true},
        {"departure known, on the first day", false, 1, "", "10/05/2026", false, false},
        {"no days at all", false, 1, "", "", false, false},
    };
    QTemporaryDir dir;
    OccupancyTestArchive a(dir.filePath(QStringLiteral("A.mdb")));
    a.camera(QStringLiteral("1"), 0, 0);
    const auto open = a.prenotazione(0);
    const auto closed = a.prenotazione(1);
    a.riga(open, QStringLiteral("1"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    int total = 0;
    int inRoom = 0;
    const OccupancyPeriod period{date(QStringLiteral("10/05/2026")), date(QStringLiteral("11/05/2026"))};
    for (const GuestCase &c : cases) {
        // Guests are never removed, so each pass adds one to those already stored. The expected
        // totals run along with them, and a case that should not count must leave both figures as
        // they were.
        a.ospite(c.closedBooking ? closed : open, QStringLiteral("1"), QString::fromUtf8(c.what), c.arrivato,
                 QString::fromUtf8(c.arrivo), QString::fromUtf8(c.partenza));
        total += c.inTotal;
        inRoom += c.inRoom;
        // The pure rule agrees with the counters' query on each arrived row.
        if (!c.arrivato.isNull() && c.arrivato.toLong() == 1) {
            // The rule receives only days and knows nothing of the arrival flag, hence the test
            // for 1 above. An empty text becomes a null day and then nullopt.
            const auto arrivo = occupancytest::day(QString::fromUtf8(c.arrivo));
            const auto partenza = occupancytest::day(QString::fromUtf8(c.partenza));
            EXPECT_EQ(OccupancyRule::isPresent(arrivo.isNull() ? std::nullopt : std::optional(arrivo.toDate()),
                                               partenza.isNull() ? std::nullopt : std::optional(partenza.toDate()), period),
                      c.inTotal)
                << c.what;
        }
        const OccupancySnapshot s = loadFloor(a.db, QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
        EXPECT_EQ(s.counters.personePresenti, total) << c.what;
        // Stops the test here if the room is missing, since the next line reads rooms[0].
        ASSERT_EQ(s.rooms.size(), 1u);
        EXPECT_EQ(s.rooms[0].personePresenti, inRoom) << c.what;
    }
    // Guards the table itself: five of its twelve cases are marked as counted, the closed booking
    // among them.
    EXPECT_EQ(total, 5);
}

// The counters' query against the rule, over every stay of a short run of days (days missing,
// back to front and of no nights included) and every period.
TEST(BoardCounters, TheQueryAnswersAsTheRuleOnEveryShortStay)
{
    QTemporaryDir dir;
    OccupancyTestArchive a(dir.filePath(QStringLiteral("A.mdb")));
    a.camera(QStringLiteral("1"), 0, 0);
    const auto booking = a.prenotazione();
    const vm::DateTime base = date(QStringLiteral("01/05/2026"));
    // The same stays that go into the archive, kept in memory for the rule to judge.
    std::vector<std::pair<std::optional<vm::DateTime>, std::optional<vm::DateTime>>> stays;
    // Here -1 stands for a missing day and 0 to 5 for days after 01/05. Seven values on each side
    // give 49 stays, including the one with no days at all.
    for (int arrivo = -1; arrivo < 6; ++arrivo) {
        for (int partenza = -1; partenza < 6; ++partenza) {
            const auto dayOf = [&](int d) { return d < 0 ? std::nullopt : std::optional(base.addDays(d)); };
            stays.emplace_back(dayOf(arrivo), dayOf(partenza));
            a.ospite(booking, QStringLiteral("1"), QStringLiteral("Ospite"), 1,
                     arrivo < 0 ? QString() : base.addDays(arrivo).toDateText(),
                     partenza < 0 ? QString() : base.addDays(partenza).toDateText());
        }
    }
    // The archive no longer changes; only the period does, through 36 pairs, some ending before
    // they begin. For 0..1, going by the outcomes of the table above, arrival is missing or day 0
    // and departure is missing or day 1 to 5: 12 pairs, less the one with no days, give 11
    // persons.
    for (int d1 = 0; d1 < 6; ++d1) {
        for (int d2 = 0; d2 < 6; ++d2) {
            const OccupancyPeriod period{base.addDays(d1), base.addDays(d2)};
            int expected = 0;
            for (const auto &[arrivo, partenza] : stays)
                expected += OccupancyRule::isPresent(arrivo, partenza, period);
            const OccupancySnapshot s = OccupancyLoader(a.db).load({period, QStringLiteral("0"), 10, 10, false, {}});
            EXPECT_EQ(s.counters.personePresenti, expected) << "period " << d1 << ".." << d2;
        }
    }
}

TEST(BoardCounters, ARoomOfAClosedBookingIsFreeAndAnotherFloorCounts)
{
    QTemporaryDir dir;
    OccupancyTestArchive a(dir.filePath(QStringLiteral("A.mdb")));
    a.camera(QStringLiteral("1"), 0, 0, 0);
    a.camera(QStringLiteral("2"), 1, 0, 0);
    a.camera(QStringLiteral("301"), 0, 0, 3);
    a.camera(QStringLiteral("302"), 1, 0, 3);
    // This line covers the very night asked for first, but its booking is closed, so room 1 stays
    // free.
    a.riga(a.prenotazione(1), QStringLiteral("1"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"), 1);
    a.riga(a.prenotazione(), QStringLiteral("2"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    a.riga(a.prenotazione(), QStringLiteral("301"), QStringLiteral("09/05/2026"), QStringLiteral("10/05/2026"));
    a.riga(a.prenotazione(), QStringLiteral("302"), QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    // Rooms 2 and 302 are taken for the night of 10/05. Room 1 is free, and so is 301, whose
    // guests leave that day: 2 free.
    EXPECT_EQ(loadFloor(a.db, QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026")).counters.camereDisponibili, 2);
    // A night later room 2 is free as well, its line ending on 11/05, and only 302 is still taken,
    // until 12/05: 3 free.
    EXPECT_EQ(loadFloor(a.db, QStringLiteral("11/05/2026"), QStringLiteral("12/05/2026")).counters.camereDisponibili, 3);
}

} // namespace
