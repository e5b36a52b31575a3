// The board read through the archive's interval indexes against the same board read by the day
// indexes alone and against the rule itself, on a mixed archive: rooms named by digits and
// otherwise, lines of closed bookings, of other kinds, back to front and with a day missing,
// guests of closed and of missing bookings, not arrived, with a day missing.

#include "OccupancyTestArchive.h"

#include "frontdesk/OccupancyIntervals.h"
#include "frontdesk/OccupancyLoader.h"
#include "frontdesk/OccupancyRule.h"

#include "db/TextRules.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <optional>
#include <vector>

using namespace vm::frontdesk;
using occupancytest::OccupancyTestArchive;
using vm::DateTime;
using vm::db::Value;

namespace {

// The day from which the generated data and the tested periods are counted.
const DateTime kBase = DateTime::fromDate(2026, 5, 1);

// Rooms use a database Value for the number because the plan may hold a null one.
struct Room {
    Value nro;
    int piano;
};
// One booked stay of a room. Either date may be absent, and chiusa is the line's own closed flag,
// drawn independently of the booking's.
struct Line {
    int booking; // position in the bookings
    Value room;
    std::optional<DateTime> dal, al;
    int chiusa;
    QString tipo;
};
// One guest row, with dates separate from those of the booking's lines.
struct Guest {
    std::optional<int> booking; // none, or a position (past the end: a booking that does not exist)
    Value room;
    Value arrivato;
    std::optional<DateTime> arrivo, partenza;
};

struct Data {
    std::vector<Room> rooms;
    std::vector<int> bookingsClosed;
    std::vector<Line> lines;
    std::vector<Guest> guests;
};

Data generate()
{
    // The fixed seed gives the same rows on every run, so a failing period can be reproduced.
    // Adding or reordering a draw changes all the data after it.
    QRandomGenerator random(20260514);
    Data d;
    // The names mix plain numbers with a trailing blank, a leading zero, a letter suffix, a
    // ten-digit number and words, so room matching is tested on more than tidy digits.
    const char *names[] = {"101", "102", "103", "104", "105", "201", "202", "203 ", "12b", "012",
                           "0",   "301", "302", "Suite", "suite A", "1000000000", "204", "205", "106", "107"};
    for (int i = 0; i < int(std::size(names)); ++i)
        d.rooms.push_back({QString::fromUtf8(names[i]), i % 3});
    d.rooms.push_back({Value(), 0});            // a plan row without a number
    d.rooms.push_back({QStringLiteral("101"), 1}); // the same number twice in the plan
    // About one date in 25 is missing, and about one in four of the others has a time of day,
    // which tests that stored times do not upset comparisons by day.
    const auto day = [&](int spread) -> std::optional<DateTime> {
        if (random.bounded(25) == 0)
            return std::nullopt;
        DateTime t = kBase.addDays(random.bounded(spread));
        return random.bounded(4) == 0 ? t.addSeconds(random.bounded(86400)) : t;
    };
    const auto roomName = [&]() -> Value {
        // There are 20 names, so a pick runs from 0 to 22. Pick 20 gives a null room, 21 gives
        // "999", which is not in the plan, and 22 gives "SUITE", which differs from the planned
        // "Suite" only in case.
        const int pick = random.bounded(int(std::size(names)) + 3);
        if (pick == int(std::size(names)))
            return Value();
        if (pick > int(std::size(names)))
            return pick % 2 ? QStringLiteral("999") : QStringLiteral("SUITE");
        return QString::fromUtf8(names[pick]);
    };
    for (int b = 0; b < 60; ++b)
        d.bookingsClosed.push_back(random.bounded(6) == 0 ? 1 : 0);
    for (int i = 0; i < 160; ++i) {
        // The braces fix the order of evaluation from left to right, so the random draws happen in
        // the same order with any compiler. The type in small letters checks that it is matched
        // without regard to case.
        Line l{random.bounded(60), roomName(), day(40), std::nullopt, random.bounded(8) == 0 ? 1 : 0,
               random.bounded(10) == 0 ? QStringLiteral("PrenotazioneSala") : QStringLiteral("prenotazionecamera")};
        if (l.dal && random.bounded(25) != 0)
            l.al = l.dal->dateOnly().addDays(random.bounded(-2, 7));
        d.lines.push_back(l);
    }
    for (int i = 0; i < 300; ++i) {
        Guest g;
        // With 60 bookings, positions 0 to 59 exist, 60 to 64 point to bookings that do not, and
        // 65 to 69 leave the guest without one.
        const int b = random.bounded(70);
        if (b < 65)
            g.booking = b;
        g.room = roomName();
        const int a = random.bounded(10);
        // Seven in ten have arrived, two have not, and one has a null in that column.
        g.arrivato = a < 7 ? Value(1) : a < 9 ? Value(0) : Value();
        g.arrivo = day(40);
        if (g.arrivo && random.bounded(15) != 0)
            g.partenza = g.arrivo->dateOnly().addDays(random.bounded(-1, 8));
        else if (!g.arrivo)
            g.partenza = day(40);
        d.guests.push_back(g);
    }
    return d;
}

// Turns an absent date into a database null, so it is not stored as some real day.
Value dayValue(const std::optional<DateTime> &d)
{
    return d ? Value(*d) : Value();
}

// Writes the generated rows to one archive. The same Data goes to both, with the same keys, so
// their boards can be compared row by row.
void fill(OccupancyTestArchive &archive, const Data &d)
{
    const vm::db::Database &db = archive.db;
    vm::db::Transaction tx(db);
    int indice = 0;
    for (const Room &r : d.rooms)
        db.execute(QStringLiteral("INSERT INTO TabellaStrutturaCamere (Indice, NroCamera, X, Y, NroPiano) VALUES (?, ?, ?, ?, ?)"),
                   {++indice, r.nro, indice % 10, indice / 10 % 10, r.piano});
    for (size_t b = 0; b < d.bookingsClosed.size(); ++b)
        db.execute(QStringLiteral("INSERT INTO TabellaPrenotazioni (Indice, NumeroPrenotazione, PrenotazioneChiusa) VALUES (?, ?, ?)"),
                   {int(b) + 1, int(b) + 1, d.bookingsClosed[b]});
    indice = 0;
    for (const Line &l : d.lines)
        db.execute(QStringLiteral("INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al,"
                                  " PrenotazioneChiusa) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {++indice, l.booking + 1, l.tipo, l.room, dayValue(l.dal), dayValue(l.al), l.chiusa});
    indice = 0;
    for (const Guest &g : d.guests)
        db.execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata,"
                                  " NroCameraCliente, Arrivato, DataArrivo, DataPartenza) VALUES (?, ?, ?, ?, ?, ?)"),
                   {++indice, g.booking ? Value(*g.booking + 1) : Value(), g.room, g.arrivato, dayValue(g.arrivo),
                    dayValue(g.partenza)});
    tx.commit();
}

// A null room matches nothing, not even another null, so the plan row without a number always
// counts as free.
bool sameRoom(const Value &a, const Value &b)
{
    return !a.isNull() && !b.isNull() && vm::db::TextRules::compare(a.toString(), b.toString()) == 0;
}

// The counters straight from the rule.
BoardCounters expected(const Data &d, const OccupancyPeriod &period)
{
    BoardCounters c;
    // Rows of the plan are counted, not distinct numbers, so room 101, entered twice, adds two
    // when it is free. The floor plays no part.
    for (const Room &r : d.rooms) {
        bool taken = false;
        // Only the line's own closed flag is looked at. A line whose booking is closed still takes
        // the room as long as the line itself is open.
        for (const Line &l : d.lines) {
            taken = taken
                    || (l.chiusa == 0 && l.tipo.compare(QStringLiteral("PrenotazioneCamera"), Qt::CaseInsensitive) == 0 && l.dal
                        && l.al && sameRoom(l.room, r.nro) && OccupancyRule::overlaps(*l.dal, *l.al, period));
        }
        c.camereDisponibili += !taken;
    }
    for (const Guest &g : d.guests)
        c.personePresenti += !g.arrivato.isNull() && g.arrivato.toLong() == 1 && OccupancyRule::isPresent(g.arrivo, g.partenza, period);
    return c;
}

class OccupancyIntervalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        withIndexes = std::make_unique<OccupancyTestArchive>(dir.filePath(QStringLiteral("Conindici.mdb")));
        // The second argument builds the archive without the interval indexes, which gives the
        // other reading path to compare with.
        withoutIndexes = std::make_unique<OccupancyTestArchive>(dir.filePath(QStringLiteral("Senzaindici.mdb")), false);
    }

    // Declared first so that the directory outlives both archives, as members are destroyed in
    // reverse order.
    QTemporaryDir dir;
    std::unique_ptr<OccupancyTestArchive> withIndexes;
    std::unique_ptr<OccupancyTestArchive> withoutIndexes;
};

TEST(OccupancyRuleBoxes, TheBoxesHoldExactlyThePeriodsTheRuleTakesEachOnce)
{
    // Every stored pair of days and every period on a short run of days, backwards ones included.
    for (int d1 = 0; d1 < 8; ++d1) {
        for (int d2 = 0; d2 < 8; ++d2) {
            const OccupancyPeriod period{kBase.addDays(d1), kBase.addDays(d2)};
            const auto boxes = OccupancyRule::boxes(period);
            // Stays reach from two days before the first period day to three days after the last,
            // so those clear of a period on either side are covered as well.
            for (int x = -2; x < 11; ++x) {
                for (int y = -2; y < 11; ++y) {
                    const std::int64_t dx = kBase.addDays(x).dayNumber(), dy = kBase.addDays(y).dayNumber();
                    // Counts the boxes holding the stay, where a bound that is not set leaves that
                    // side open. More than one would be as wrong as none, since a search box by
                    // box would find the same line twice.
                    int in = 0;
                    for (const auto &b : boxes)
                        in += (!b.fromMin || dx >= *b.fromMin) && (!b.fromMax || dx <= *b.fromMax) && (!b.toMin || dy >= *b.toMin)
                              && (!b.toMax || dy <= *b.toMax);
                    const bool taken = OccupancyRule::overlaps(kBase.addDays(x), kBase.addDays(y), period);
                    ASSERT_EQ(in, taken ? 1 : 0) << "stay " << x << ".." << y << " period " << d1 << ".." << d2;
                }
            }
        }
    }
}

TEST_F(OccupancyIntervalsTest, TheBoardIsTheSameReadEitherWayAndAsTheRuleSays)
{
    const Data data = generate();
    fill(*withIndexes, data);
    fill(*withoutIndexes, data);
    // These two checks give the test its meaning: if both archives were read the same way,
    // agreement between them would prove nothing.
    ASSERT_TRUE(OccupancyIntervals(withIndexes->db).available());
    ASSERT_FALSE(OccupancyIntervals(withoutIndexes->db).available());

    for (int d1 = -3; d1 < 46; d1 += 3) {
        // Zero nights and a period running backwards are included with the ordinary ones, because
        // the rule gives an answer for them too. With 17 starting days this makes 85 periods.
        for (int nights : {1, 0, 3, 14, -2}) {
            const OccupancyPeriod period{kBase.addDays(d1), kBase.addDays(d1 + nights)};
            const BoardCounters rule = expected(data, period);
            // The counters are also asked for on their own here, as counters and load each have to
            // agree with the rule.
            const BoardCounters counted = OccupancyLoader(withIndexes->db).counters(period);
            ASSERT_EQ(counted.camereDisponibili, rule.camereDisponibili) << d1 << " " << nights;
            ASSERT_EQ(counted.personePresenti, rule.personePresenti) << d1 << " " << nights;
            for (int piano = 0; piano < 3; ++piano) {
                // The counters cover the whole house whichever floor is asked for, so they are
                // compared with the same expected figures on all three floors.
                const OccupancyRequest request{period, QString::number(piano), 10, 10, false, {}};
                const OccupancySnapshot a = OccupancyLoader(withIndexes->db).load(request);
                const OccupancySnapshot b = OccupancyLoader(withoutIndexes->db).load(request);
                SCOPED_TRACE(testing::Message() << "period " << d1 << " +" << nights << " floor " << piano);
                EXPECT_EQ(a.counters.camereDisponibili, rule.camereDisponibili);
                EXPECT_EQ(a.counters.personePresenti, rule.personePresenti);
                EXPECT_EQ(b.counters.camereDisponibili, rule.camereDisponibili);
                EXPECT_EQ(b.counters.personePresenti, rule.personePresenti);
                // This must stop the test when it fails, because the loop below uses the size of
                // the first list to index the second.
                ASSERT_EQ(a.rooms.size(), b.rooms.size());
                for (size_t i = 0; i < a.rooms.size(); ++i) {
                    EXPECT_EQ(a.rooms[i].nroCamera, b.rooms[i].nroCamera);
                    EXPECT_EQ(a.rooms[i].state, b.rooms[i].state) << a.rooms[i].nroCamera.toStdString();
                    EXPECT_EQ(a.rooms[i].righe, b.rooms[i].righe) << a.rooms[i].nroCamera.toStdString();
                    EXPECT_EQ(a.rooms[i].prenotazione, b.rooms[i].prenotazione) << a.rooms[i].nroCamera.toStdString();
                    EXPECT_EQ(a.rooms[i].personePresenti, b.rooms[i].personePresenti) << a.rooms[i].nroCamera.toStdString();
                }
            }
        }
    }
}

TEST_F(OccupancyIntervalsTest, TheCountersFollowChangesMadeAfterwardsFromAnyWorkstation)
{
    OccupancyTestArchive &a = *withIndexes;
    a.camera(QStringLiteral("101"), 0, 0);
    a.camera(QStringLiteral("102"), 1, 0);
    const auto booking = a.prenotazione();
    const auto line = a.riga(booking, QStringLiteral("101"), QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    a.ospite(booking, QStringLiteral("101"), QStringLiteral("Rossi"), 1, QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    a.ospite(booking, QStringLiteral("101"), QStringLiteral("Bianchi"), 1, QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    const OccupancyPeriod night{occupancytest::date(QStringLiteral("11/05/2026")), occupancytest::date(QStringLiteral("12/05/2026"))};
    // Each call makes a new loader on the same open database, so a changed figure has to come from
    // what the archive holds at that moment.
    const auto counters = [&] { return OccupancyLoader(a.db).counters(night); };
    EXPECT_EQ(counters().camereDisponibili, 1);
    EXPECT_EQ(counters().personePresenti, 2);

    // Another workstation closes the booking, moves a guest out and removes the other.
    const vm::db::Database other = vm::db::Database::openSeparate(withIndexes->db.path());
    other.execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 WHERE Indice = ?"), {line});
    other.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataPartenza = ? WHERE RagSociale = 'Rossi'"),
                  {occupancytest::day(QStringLiteral("11/05/2026"))});
    // Closing the only line frees room 101, so both rooms are available.
    EXPECT_EQ(counters().camereDisponibili, 2);
    // Rossi now leaves on 11 May, the day the period begins, and is no longer present. Bianchi
    // still counts although the line is closed, because guests are counted by their own rows.
    EXPECT_EQ(counters().personePresenti, 1);
    other.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE RagSociale = 'Bianchi'"));
    EXPECT_EQ(counters().personePresenti, 0);
    // Reopening and moving the line in one update means that the old room must be released and the
    // new one taken.
    other.execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 0, NroCamera = '102' WHERE Indice = ?"), {line});
    const OccupancySnapshot s = OccupancyLoader(a.db).load({night, QStringLiteral("0"), 10, 10, false, {}});
    // The rooms are expected in the order of their places on the board: 101 at column 0, then 102
    // at column 1.
    EXPECT_EQ(s.rooms[0].state, OccupancyState::Libera);
    EXPECT_EQ(s.rooms[1].state, OccupancyState::Occupata);
    EXPECT_EQ(s.rooms[1].prenotazione, booking);
}

} // namespace
