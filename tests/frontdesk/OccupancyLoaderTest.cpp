/*
 * Checks how the room board's rooms, their states and the free count are loaded from an archive.
 * Each test gets a new database file in its own temporary directory, writes the rows it needs,
 * then loads a snapshot and looks rooms up by number. Rows go in before the load that should see
 * them, since a snapshot holds what the archive said at that moment. One parameterised test pins
 * single lines against one period, and another compares the loader with the rule over a full grid
 * of short lines and periods. The others cover closed lines, the grid and company filters, room
 * types and the bookings of one room.
 */
#include "OccupancyTestArchive.h"

#include "frontdesk/OccupancyLoader.h"
#include "frontdesk/OccupancyRule.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <ostream>

using namespace vm::frontdesk;
using occupancytest::date;
using occupancytest::day;
using occupancytest::OccupancyTestArchive;

namespace {

class OccupancyLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so the bodies can use archive
        // without a null check.
        ASSERT_TRUE(dir.isValid());
        archive = std::make_unique<OccupancyTestArchive>(dir.filePath(QStringLiteral("Archivio.mdb")));
    }

    // The company settings are not parameters: they come from the fixture's fields, so a test sets
    // them before calling. The default floor 0 matches the default floor of camera(), so rooms
    // placed without a floor are found. A new loader is made for each call.
    OccupancySnapshot load(const QString &dal, const QString &al, const QString &piano = QStringLiteral("0"),
                           int righe = 10, int colonne = 10)
    {
        OccupancyRequest request;
        request.period = {date(dal), date(al)};
        request.nroPiano = piano;
        request.righe = righe;
        request.colonne = colonne;
        request.multiAzienda = multiAzienda;
        request.codiceAzienda = azienda;
        return OccupancyLoader(archive->db).load(request);
    }

    // Compares the number exactly as the room plan spells it and gives null when the room was not
    // drawn. The tests use the result at once without a check, so ask only for rooms that lie on
    // the loaded floor and inside the grid. The pointer leads into the snapshot, which must
    // outlive it.
    static const OccupancyRoom *room(const OccupancySnapshot &s, const QString &nro)
    {
        for (const OccupancyRoom &r : s.rooms)
            if (r.nroCamera == nro)
                return &r;
        return nullptr;
    }

    // Declared before archive because members are destroyed in reverse order: the database goes
    // first, and only then does the directory remove its files.
    QTemporaryDir dir;
    std::unique_ptr<OccupancyTestArchive> archive;
    bool multiAzienda = false;
    QString azienda;
};

// One line of room 12 against the board's period 10/05..12/05.
struct LineCase {
    const char *dal;
    const char *al;
    OccupancyState expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of LineCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase &c, std::ostream *os)
{
    const char *state = c.expected == OccupancyState::Libera     ? "Libera"
                        : c.expected == OccupancyState::Occupata ? "Occupata"
                                                                 : "PiuPrenotazioni";
    *os << c.dal << ".." << c.al << ": " << state;
}

class OccupancyLineCase : public OccupancyLoaderTest, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(OccupancyLineCase, OneLineAgainstTheBoardPeriod)
{
    const LineCase c = GetParam();
    archive->camera(QStringLiteral("12"), 0, 0);
    archive->riga(archive->prenotazione(), QStringLiteral("12"), QString::fromUtf8(c.dal), QString::fromUtf8(c.al));

    const OccupancySnapshot s = load(QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    // Stops the test here on a wrong count, because the next line indexes the first room.
    ASSERT_EQ(s.rooms.size(), 1u);
    EXPECT_EQ(s.rooms[0].state, c.expected) << c.dal << ".." << c.al;
    // The plan holds a single room, so the free count can only be 1 or 0 and must agree with the
    // state.
    EXPECT_EQ(s.counters.camereDisponibili, c.expected == OccupancyState::Libera ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, OccupancyLineCase,
    ::testing::Values(LineCase{"08/05/2026", "10/05/2026", OccupancyState::Libera},   // leaves on the first night
                      LineCase{"12/05/2026", "14/05/2026", OccupancyState::Libera},   // arrives on the departure day
                      LineCase{"01/05/2026", "05/05/2026", OccupancyState::Libera},
                      LineCase{"10/05/2026", "12/05/2026", OccupancyState::Occupata},
                      LineCase{"11/05/2026", "11/05/2026", OccupancyState::Occupata}, // no nights, inside
                      LineCase{"09/05/2026", "13/05/2026", OccupancyState::Occupata},
                      LineCase{"11/05/2026", "15/05/2026", OccupancyState::Occupata},
                      LineCase{"10/05/2026", "10/05/2026", OccupancyState::Occupata}, // no nights, on the first day
                      LineCase{"11/05/2026", "09/05/2026", OccupancyState::Occupata}, // stored back to front
                      LineCase{"12/05/2026", "12/05/2026", OccupancyState::Occupata},
                      LineCase{"13/05/2026", "13/05/2026", OccupancyState::Libera}),
    [](const auto &entry) { return vm::test::caseName(QString::fromUtf8(entry.param.dal) + u'_' + QString::fromUtf8(entry.param.al)); });

// The state depends on the number of overlapping lines, not of bookings: room 14 has two lines of
// one booking and still shows several. In a loaded room righe is that line count, while in the
// request the same word is the number of grid rows.
TEST_F(OccupancyLoaderTest, ThreeOpenLinesGiveSeveralBookingsAndTwoLinesOfOneBookingCountTwice)
{
    archive->camera(QStringLiteral("12"), 0, 0);
    archive->camera(QStringLiteral("14"), 1, 0);
    // prenotazione() is called on every turn, so the three lines belong to three different
    // bookings.
    for (int i = 0; i < 3; ++i)
        archive->riga(archive->prenotazione(), QStringLiteral("12"), QStringLiteral("09/05/2026"), QStringLiteral("11/05/2026"));
    const auto booking = archive->prenotazione();
    archive->riga(booking, QStringLiteral("14"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    archive->riga(booking, QStringLiteral("14"), QStringLiteral("11/05/2026"), QStringLiteral("12/05/2026"));

    const OccupancySnapshot s = load(QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    EXPECT_EQ(room(s, QStringLiteral("12"))->state, OccupancyState::PiuPrenotazioni);
    EXPECT_EQ(room(s, QStringLiteral("12"))->righe, 3);
    EXPECT_EQ(room(s, QStringLiteral("14"))->state, OccupancyState::PiuPrenotazioni);
    EXPECT_EQ(room(s, QStringLiteral("14"))->righe, 2);
}

// Rooms 1, 2 and 4 stay free for different reasons: a closed booking with a closed line, a line of
// another type, and no line at all.
TEST_F(OccupancyLoaderTest, OnlyOpenRoomLinesOccupy)
{
    archive->camera(QStringLiteral("1"), 0, 0);
    archive->camera(QStringLiteral("2"), 1, 0);
    archive->camera(QStringLiteral("3"), 2, 0);
    archive->camera(QStringLiteral("4"), 3, 0);
    archive->riga(archive->prenotazione(1), QStringLiteral("1"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"), 1);
    // Only the overload taking database values has a type parameter, hence the explicit day()
    // around both dates.
    archive->riga(archive->prenotazione(), QStringLiteral("2"), day(QStringLiteral("10/05/2026")),
                  day(QStringLiteral("11/05/2026")), 0, QStringLiteral("Accessori"));
    // A room number matches as the archive matches texts: letter case and trailing blanks aside.
    archive->camera(QStringLiteral("5a"), 4, 0);
    // One booking holds lines in two rooms, and room 3 must report this booking's index.
    const auto booking = archive->prenotazione();
    archive->riga(booking, QStringLiteral("5A "), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    archive->riga(booking, QStringLiteral("3"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));

    const OccupancySnapshot s = load(QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    EXPECT_EQ(room(s, QStringLiteral("1"))->state, OccupancyState::Libera);
    EXPECT_EQ(room(s, QStringLiteral("2"))->state, OccupancyState::Libera);
    EXPECT_EQ(room(s, QStringLiteral("3"))->state, OccupancyState::Occupata);
    EXPECT_EQ(room(s, QStringLiteral("3"))->prenotazione, booking);
    EXPECT_EQ(room(s, QStringLiteral("4"))->state, OccupancyState::Libera);
    EXPECT_EQ(room(s, QStringLiteral("5a"))->state, OccupancyState::Occupata);
}

// The SQL condition against the rule itself, over every line and period of a short run of days,
// lines back to front and of no nights included, and with times of day on the stored days.
TEST_F(OccupancyLoaderTest, TheQueryAnswersAsTheRuleOnEveryShortLineAndPeriod)
{
    // Days are handled as offsets 0 to 5 from this one, which gives 36 lines and 36 periods, those
    // running backwards included.
    const vm::DateTime base = date(QStringLiteral("01/05/2026"));
    struct Placed {
        QString room;
        int dal;
        int al;
    };
    std::vector<Placed> placed;
    int n = 0;
    for (int dal = 0; dal < 6; ++dal) {
        for (int al = 0; al < 6; ++al) {
            // Every line gets a room of its own, so a room's state answers for exactly one line.
            // Numbers 1 to 36 fall on different cells of the ten by ten grid: 16 goes to column 6,
            // row 1.
            const QString nro = QString::number(++n);
            archive->camera(nro, n % 10, n / 10);
            // Half the lines carry a time of day: only the day counts.
            const vm::DateTime end = n % 2 ? base.addDays(al).addSeconds(18 * 3600) : base.addDays(al);
            archive->riga(archive->prenotazione(), nro, base.addDays(dal), end);
            placed.push_back({nro, dal, al});
        }
    }
    for (int d1 = 0; d1 < 6; ++d1) {
        for (int d2 = 0; d2 < 6; ++d2) {
            const OccupancyPeriod period{base.addDays(d1), base.addDays(d2)};
            OccupancyRequest request{period, QStringLiteral("0"), 10, 10, false, {}};
            const OccupancySnapshot s = OccupancyLoader(archive->db).load(request);
            int free = 0;
            for (const Placed &p : placed) {
                // The rule is given the bare days, without the 18:00 stored in the archive, so
                // both sides agree only if the query drops the time.
                const bool expected = OccupancyRule::overlaps(base.addDays(p.dal), base.addDays(p.al), period);
                EXPECT_EQ(room(s, p.room)->state != OccupancyState::Libera, expected)
                    << "line " << p.dal << ".." << p.al << " period " << d1 << ".." << d2;
                // Adds 1 for each line the rule leaves outside the period; the total is then held
                // against the loader's own counter.
                free += !expected;
            }
            EXPECT_EQ(s.counters.camereDisponibili, free) << "period " << d1 << ".." << d2;
        }
    }
}

// Positions count from 0, so a grid of 3 columns takes X from 0 to 2 and one of 2 rows takes Y 0
// and 1. Company codes differ in letter case on purpose, as the filter must tell AZ1 from az1.
TEST_F(OccupancyLoaderTest, FloorGridAndCompanyDecideWhichRoomsAreDrawn)
{
    archive->camera(QStringLiteral("201"), 0, 0, 2, {}, QStringLiteral("AZ1"));
    archive->camera(QStringLiteral("202"), 3, 0, 2, {}, QStringLiteral("az1")); // outside a grid of 3 columns
    archive->camera(QStringLiteral("203"), 1, 1, 2, {}, QStringLiteral("az1"));
    archive->camera(QStringLiteral("204"), 2, 2, 2);                           // no company
    archive->camera(QStringLiteral("205"), 0, 2, 2, {}, QStringLiteral("AZ1"));
    archive->camera(QStringLiteral("101"), 0, 0, 1, {}, QStringLiteral("AZ1"));

    // Joins the numbers in snapshot order, so the expectations below fix the order of the rooms as
    // well as the choice.
    auto drawn = [&](const OccupancySnapshot &s) {
        QStringList rooms;
        for (const OccupancyRoom &r : s.rooms)
            rooms << r.nroCamera;
        return rooms.join(u',');
    };
    const QString dal = QStringLiteral("10/05/2026"), al = QStringLiteral("11/05/2026");
    // A floor typed that is no whole number shows no room, never another floor's.
    EXPECT_EQ(drawn(load(dal, al, QStringLiteral("2b"), 3, 3)), QString());
    EXPECT_EQ(drawn(load(dal, al, QStringLiteral("2"), 3, 3)), QStringLiteral("201,203,204,205"));
    EXPECT_EQ(drawn(load(dal, al, QStringLiteral("x"), 3, 3)), QString());
    // Two rows and three columns: 204 and 205 lie on Y 2 and drop out, which also shows that rows
    // limit Y and columns limit X.
    EXPECT_EQ(drawn(load(dal, al, QStringLiteral("2"), 2, 3)), QStringLiteral("201,203"));

    // From here the loads filter by company. Room 203 is left out for its lower-case code and 204
    // for having none.
    multiAzienda = true;
    azienda = QStringLiteral("AZ1");
    EXPECT_EQ(drawn(load(dal, al, QStringLiteral("2"), 3, 3)), QStringLiteral("201,205"));
    // The filter stays switched on, but an empty company code restricts nothing.
    azienda.clear();
    EXPECT_EQ(drawn(load(dal, al, QStringLiteral("2"), 3, 3)), QStringLiteral("201,203,204,205"));
    // Every room of the plan counts as free, whatever floor or company the board shows.
    EXPECT_EQ(load(dal, al, QStringLiteral("2"), 3, 3).counters.camereDisponibili, 6);
}

TEST_F(OccupancyLoaderTest, EachRoomTakesItsOwnTypesColourAndPersons)
{
    archive->tipologia(QStringLiteral("DOP"), 255, 2);
    // Stored without a colour or a number of persons, which must arrive as empty optionals and not
    // as 0.
    archive->tipologia(QStringLiteral("TRI"), vm::db::Value(), vm::db::Value());
    archive->camera(QStringLiteral("1"), 0, 0, 0, QStringLiteral("dop"));
    archive->camera(QStringLiteral("2"), 1, 0, 0, QStringLiteral("TRI"));
    // No room type has this code; the room must still be drawn, just without a colour.
    archive->camera(QStringLiteral("3"), 2, 0, 0, QStringLiteral("XXX"));

    const OccupancySnapshot s = load(QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    // An empty optional compares unequal to 255, so a missing colour fails the check instead of
    // throwing. The room says dop and the type DOP, so letter case does not matter here.
    EXPECT_EQ(room(s, QStringLiteral("1"))->colore, 255);
    EXPECT_EQ(room(s, QStringLiteral("1"))->nroPersone, 2);
    EXPECT_FALSE(room(s, QStringLiteral("2"))->colore.has_value());
    EXPECT_FALSE(room(s, QStringLiteral("2"))->nroPersone.has_value());
    EXPECT_FALSE(room(s, QStringLiteral("3"))->colore.has_value());
    EXPECT_EQ(OccupancyLoader(archive->db).tipologiaDellaCamera(QStringLiteral("2")), QStringLiteral("TRI"));
    // An unknown room gives an empty text; QString treats null and empty as equal, so this does
    // not tell the two apart.
    EXPECT_EQ(OccupancyLoader(archive->db).tipologiaDellaCamera(QStringLiteral("99")), QString());
}

TEST_F(OccupancyLoaderTest, RoomBookingsFollowTheArchiveAtTheMomentOfAsking)
{
    // The apostrophe would end a text literal in SQL if the number were put into the query
    // unescaped.
    archive->camera(QStringLiteral("O'Hara"), 0, 0);
    const OccupancyPeriod period{date(QStringLiteral("10/05/2026")), date(QStringLiteral("11/05/2026"))};
    // The same loader serves all three questions, so an answer remembered from an earlier one
    // would show up as a missing booking.
    OccupancyLoader loader(archive->db);
    EXPECT_TRUE(loader.roomBookings(QStringLiteral("O'Hara"), period).empty());
    const auto first = archive->prenotazione();
    archive->riga(first, QStringLiteral("O'Hara"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
    EXPECT_EQ(loader.roomBookings(QStringLiteral("O'Hara"), period), (std::vector<std::int64_t>{first}));
    const auto second = archive->prenotazione();
    archive->riga(second, QStringLiteral("O'Hara"), QStringLiteral("09/05/2026"), QStringLiteral("12/05/2026"));
    // The second booking's line starts a day earlier yet comes last, so the list does not follow
    // the arrival day.
    EXPECT_EQ(loader.roomBookings(QStringLiteral("O'Hara"), period), (std::vector<std::int64_t>{first, second}));
}

} // namespace
