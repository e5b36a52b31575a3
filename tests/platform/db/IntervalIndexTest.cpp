/*
 * Checks an index over rows that each cover a span of days, asked through boxes that limit the
 * first and the last day. The index is created on a table of stays, and from then on ordinary
 * inserts, updates and deletes must keep it in step. Its answers (counts, keys with fields, whole
 * rows, days) are compared with fixed lists or with a plain pass over the same data. Later tests
 * write from a second connection, compact the archive, and drop and remake the table.
 */
#include "ArchiveFixture.h"

#include "db/IntervalIndex.h"

#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <optional>

using namespace vm::db;
using vm::DateTime;

namespace {

using Box = IntervalIndex::Box;

// Origin of the test days: day(n) and d(n) both count from here, so 5 stands for 6 January 2024
// and negative numbers fall in 2023.
const DateTime kDay0 = DateTime::fromDate(2024, 1, 1);

// Stays of guests: arrival, departure, an arrived flag, a room named by text and a booking.
class IntervalIndexTest : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeSoggiorni();
    }

    // Apart from SetUp because the last test drops the table and needs the same one again.
    void makeSoggiorni()
    {
        makeTable(QStringLiteral("Soggiorni"), {of(QStringLiteral("Dal"), FieldType::Date), of(QStringLiteral("Al"), FieldType::Date),
                                                 of(QStringLiteral("Arrivato"), FieldType::Long), text(QStringLiteral("Camera"), 50),
                                                 of(QStringLiteral("Prenotazione"), FieldType::Long)});
    }

    // The index holds a row when both days are set and Arrivato is 1; Camera is the key given back
    // with each hit. Tests change a copy of this to get a wrong or a keyless definition.
    static IntervalIndexDef def()
    {
        return {QStringLiteral("Presenze"), QStringLiteral("Dal"), QStringLiteral("Al"), {{QStringLiteral("Arrivato"), 1}},
                QStringLiteral("Camera")};
    }

    // The day as a value to store in a row; d gives the same day as the number that a box takes.
    static Value day(int n) { return Value(kDay0.addDays(n)); }

    // Returns the row's Indice, by which a test can later change or delete that row. The defaults
    // make a row the index holds, as long as both days are set.
    std::int64_t add(const Value &dal, const Value &al, int arrivato = 1, const Value &camera = QStringLiteral("101"),
                     const Value &prenotazione = 7)
    {
        db.execute(QStringLiteral("INSERT INTO Soggiorni (Indice, Dal, Al, Arrivato, Camera, Prenotazione) VALUES (?, ?, ?, ?, ?, ?)"),
                   {++m_indice, dal, al, arrivato, camera, prenotazione});
        return m_indice;
    }
    // The same through a recordset, as the forms write.
    void addThroughARecordset(const Value &dal, const Value &al)
    {
        // The query matches nothing, as no row here is numbered 0: the recordset serves just to
        // add one. Indice is not set, so the numbering is left to the archive.
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Soggiorni WHERE Indice = 0"));
        rs.addNew();
        rs.setValue(QStringLiteral("Dal"), dal);
        rs.setValue(QStringLiteral("Al"), al);
        rs.setValue(QStringLiteral("Arrivato"), 1);
        rs.update();
    }

    // With no argument the box has no limits, so the count is of all the rows the index holds.
    std::int64_t count(const Box &box = {}) const
    {
        return IntervalIndex::count(db, QStringLiteral("Soggiorni"), QStringLiteral("Presenze"), {box});
    }

    // The rows in a box counted from the table itself: arrived, both days set, days in range.
    std::int64_t counted(const Box &box) const
    {
        // Works from the table and applies the index's rules by hand, so it can disagree with the
        // index if a write was missed.
        std::int64_t n = 0;
        for (Recordset rs = db.openRecordset(QStringLiteral("SELECT Dal, Al, Arrivato FROM Soggiorni")); !rs.eof(); rs.moveNext()) {
            if (rs.value(0).isNull() || rs.value(1).isNull() || rs.value(2).toLong() != 1)
                continue;
            // Day numbers leave out the time, as the index does.
            const std::int64_t dal = rs.value(0).toDate().dayNumber(), al = rs.value(1).toDate().dayNumber();
            // Limits are inclusive, and one that is not set lets any day pass.
            if ((!box.fromMin || dal >= *box.fromMin) && (!box.fromMax || dal <= *box.fromMax) && (!box.toMin || al >= *box.toMin)
                && (!box.toMax || al <= *box.toMax))
                ++n;
        }
        return n;
    }

    static std::int64_t d(int n) { return kDay0.addDays(n).dayNumber(); }

private:
    // Starts high, so the numbers that tests write by hand, 100 and 1, stay clear of those given
    // by add.
    long long m_indice = 1000;
};

TEST_F(IntervalIndexTest, FollowsEveryInsertChangeAndDeleteOfTheRowsItHolds)
{
    // Both rows are written before the index exists, so it has to pick up the first and pass over
    // the second while being created.
    add(day(0), day(3));
    add(day(1), day(2), 0); // not arrived: not held
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    // Asked in lower case, though the index is named "Presenze": case does not count.
    EXPECT_TRUE(IntervalIndex::exists(db, QStringLiteral("Soggiorni"), QStringLiteral("presenze")));
    EXPECT_EQ(count(), 1); // filled from the rows already there

    const std::int64_t late = add(day(10), day(12));
    add(Value(), day(12));                        // a day missing: not held
    add(day(10), day(9));                          // back to front: held as it is
    add(Value(kDay0.addDays(20).addSeconds(23 * 3600)), day(21)); // a time of day: held by its day
    addThroughARecordset(day(50), day(52));
    // One row from before, the stay from day 10, the back-to-front one, the one with a time and
    // the one from the recordset: five. The row lacking its first day is not among them.
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(count({d(50), d(50), d(52), d(52)}), 1);
    db.execute(QStringLiteral("DELETE FROM Soggiorni WHERE Dal = ?"), {day(50)});
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(count({d(20), d(20), d(21), d(21)}), 1);
    // First day from 10 on and last day up to 9: a box that just a back-to-front row can meet.
    EXPECT_EQ(count({d(10), std::nullopt, std::nullopt, d(9)}), 1);

    // Both ends move at once: the old entry has to go and the new one appear, hence a check at
    // each place.
    db.execute(QStringLiteral("UPDATE Soggiorni SET Dal = ?, Al = ? WHERE Indice = ?"), {day(30), day(31), late});
    EXPECT_EQ(count({d(10), d(10), std::nullopt, std::nullopt}), 1); // only the back-to-front one left there
    EXPECT_EQ(count({d(30), d(30), d(31), d(31)}), 1);
    // The next steps take the row out of the index and back without deleting it: the flag cleared,
    // the flag set, then a day made Null. An update must therefore handle a row entering or
    // leaving, not just one that moves.
    db.execute(QStringLiteral("UPDATE Soggiorni SET Arrivato = 0 WHERE Indice = ?"), {late});
    EXPECT_EQ(count({d(30), d(30), d(31), d(31)}), 0);
    db.execute(QStringLiteral("UPDATE Soggiorni SET Arrivato = 1 WHERE Indice = ?"), {late});
    db.execute(QStringLiteral("UPDATE Soggiorni SET Al = NULL WHERE Indice = ?"), {late});
    EXPECT_EQ(count({d(30), d(30), std::nullopt, std::nullopt}), 0);
    // The day is given back first, so that the delete acts on a row the index holds.
    db.execute(QStringLiteral("UPDATE Soggiorni SET Al = ? WHERE Indice = ?"), {day(31), late});
    db.execute(QStringLiteral("DELETE FROM Soggiorni WHERE Indice = ?"), {late});
    EXPECT_EQ(count({d(30), d(30), std::nullopt, std::nullopt}), 0);
    // Left are the stay from day 0, the back-to-front one and the one from day 20.
    EXPECT_EQ(count(), 3);
    // A write that rolls back leaves the index as it was.
    {
        // Not committed, so the block's end takes the row back. The count inside sees it, which
        // shows that the index is written within the same transaction.
        Transaction tx(db);
        add(day(40), day(41));
        EXPECT_EQ(count(), 4);
    }
    EXPECT_EQ(count(), 3);
}

TEST_F(IntervalIndexTest, CountsWhatTheRowsHoldInAnyBox)
{
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    // A fixed seed gives the same rows and boxes at each run, so a failure can be repeated.
    QRandomGenerator random(20260514);
    // One transaction for the 400 rows spares a commit for each of them.
    Transaction tx(db);
    for (int i = 0; i < 400; ++i) {
        const int dal = random.bounded(60);
        // The upper bound is not included: the last day falls from 2 before the first to 8 after
        // it. Roughly one row in twenty has none, so rows back to front and rows not held are both
        // in the mix.
        const Value al = random.bounded(20) == 0 ? Value() : day(dal + random.bounded(-2, 9));
        add(day(dal), al, random.bounded(5) == 0 ? 0 : 1);
    }
    tx.commit();
    for (int i = 0; i < 200; ++i) {
        // About a quarter of the limits are left open. The others run from -5 to 69, past the
        // stays at both ends, so boxes that match nothing come up as well.
        const auto end = [&]() -> std::optional<std::int64_t> {
            if (random.bounded(4) == 0)
                return std::nullopt;
            return d(random.bounded(-5, 70));
        };
        // Values in braces are worked out from left to right, which keeps the sequence of random
        // numbers the same with any compiler.
        const Box box{end(), end(), end(), end()};
        ASSERT_EQ(count(box), counted(box)) << i;
    }
}

TEST_F(IntervalIndexTest, KeysComeBackAsTheRowsHoldThemAndTheFieldsWantedAreRead)
{
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    // Seven rows on the same days differ in their key alone; each key tries another way of being
    // held, as a number or not. The booking tells the rows apart in the results.
    add(day(0), day(1), 1, QStringLiteral("101"), 7);
    add(day(0), day(1), 1, QStringLiteral("102  "), 8); // trailing blanks do not count
    add(day(0), day(1), 1, QStringLiteral("012"), 9);   // a leading zero: read from the row
    add(day(0), day(1), 1, QStringLiteral("12b"), Value());
    // "0" is a plain number and must come back as a key, not be taken for a missing one. The
    // booking is the highest signed 32-bit number, to see it read back whole.
    add(day(0), day(1), 1, QStringLiteral("0"), 2147483647);
    add(day(0), day(1), 1, QStringLiteral("9999999999"), 5);
    add(day(0), day(1), 1, Value(), 1);
    add(day(5), day(6), 1, QStringLiteral("101"), 3); // outside the box
    // Null is spelled out, so it cannot be mistaken for an empty text.
    const auto text = [](const Value &v) { return v.isNull() ? QStringLiteral("NULL") : v.toString(); };
    // Writes a hit as key/field, with "-" when no field was read. Sorted, as the test does not
    // depend on the order of the hits.
    const auto seen = [&](const std::vector<IntervalIndex::Hit> &hits) {
        QStringList out;
        for (const IntervalIndex::Hit &h : hits)
            out << text(h.key) + u'/' + (h.fields.empty() ? QStringLiteral("-") : text(h.fields[0]));
        out.sort();
        return out;
    };
    const std::vector<Box> box{Box{d(0), d(0), {}, {}}};
    const QString t = QStringLiteral("Soggiorni"), n = QStringLiteral("Presenze");
    EXPECT_EQ(seen(IntervalIndex::hits(db, t, n, box)),
              QStringList({"0/-", "012/-", "101/-", "102/-", "12b/-", "9999999999/-", "NULL/-"}));
    EXPECT_EQ(seen(IntervalIndex::hits(db, t, n, box, {QStringLiteral("Prenotazione")})),
              QStringList({"0/2147483647", "012/9", "101/7", "102/8", "12b/NULL", "9999999999/5", "NULL/1"}));
    // Only the keys wanted have their fields read; the filter sees the key as the row holds it.
    QStringList asked;
    // Notes the keys it is asked about, then accepts those that begin with 1: "101", "102" and
    // "12b". Null is turned down before its text is looked at.
    const auto wanted = [&](const Value &key) {
        asked << text(key);
        return !key.isNull() && key.toString().startsWith(u'1');
    };
    // The filter does not drop hits: a key it turns down still comes back, with its fields left
    // empty.
    EXPECT_EQ(seen(IntervalIndex::hits(db, t, n, box, {QStringLiteral("Prenotazione")}, wanted)),
              QStringList({"0/-", "012/-", "101/7", "102/8", "12b/NULL", "9999999999/-", "NULL/-"}));
    EXPECT_TRUE(asked.contains(QStringLiteral("012")));
    // No box means no rows, whereas a box without limits means all of them.
    EXPECT_TRUE(IntervalIndex::hits(db, t, n, {}).empty());
    // A key has a number if that number can stand for its text. "012" as 12 would come back
    // without its zero, so it has none; trailing blanks do not count, so "102  " is 102. Negative
    // numbers and texts too large have none either.
    const std::pair<Value, std::optional<std::int64_t>> numbers[] = {
        {QStringLiteral("101"), 101}, {QStringLiteral("102  "), 102}, {QStringLiteral("0"), 0},
        {QStringLiteral("012"), std::nullopt}, {QStringLiteral("12b"), std::nullopt}, {QStringLiteral("9999999999"), std::nullopt},
        {QStringLiteral(""), std::nullopt}, {Value(), std::nullopt}, {Value(7), 7}, {Value(-1), std::nullopt}};
    for (const auto &[key, number] : numbers)
        EXPECT_EQ(IntervalIndex::keyNumber(key), number) << qPrintable(key.toString());

    // An index without a key still answers which rows meet the boxes.
    IntervalIndexDef bare = def();
    // A second index on the same table, over rows already there. With no key its hits carry Null,
    // while Camera read as a field shows the text as stored, trailing blanks of "102  " included.
    bare.name = QStringLiteral("Soli");
    bare.key.clear();
    IntervalIndex::create(db, t, bare);
    const auto hits = IntervalIndex::hits(db, t, QStringLiteral("Soli"), box, {QStringLiteral("Camera")});
    EXPECT_EQ(seen(hits), QStringList({"NULL/0", "NULL/012", "NULL/101", "NULL/102  ", "NULL/12b", "NULL/9999999999", "NULL/NULL"}));
}

TEST_F(IntervalIndexTest, RowsAreReadWithTheIndexForTheKeysGivenAndTheKeysHeldAsNoNumber)
{
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    add(day(0), day(1), 1, QStringLiteral("101"), 7);
    add(day(0), day(1), 1, QStringLiteral("102  "), 8);
    add(day(0), day(1), 1, QStringLiteral("012"), 9);
    add(day(0), day(1), 1, QStringLiteral("12b"), 10);
    add(day(0), day(1), 1, Value(), 11);
    add(day(0), day(1), 0, QStringLiteral("101"), 12); // not held
    add(day(5), day(6), 1, QStringLiteral("101"), 13); // outside the box
    add(day(-3), day(4), 1, QStringLiteral("103"), 14); // in the second box only
    const QString t = QStringLiteral("Soggiorni"), n = QStringLiteral("Presenze");
    // The first box takes arrivals on day 0. The second takes arrivals up to day -1 with
    // departures from day 2 on, which here is met by booking 14 alone, from day -3 to 4.
    const std::vector<Box> boxes{Box{d(0), d(0), {}, {}}, Box{{}, d(-1), d(2), {}}};
    // Gives the bookings found, followed by the expression's value when one is asked for. They are
    // sorted as texts, so "10" comes before "7".
    const auto read = [&](const std::optional<std::vector<std::int64_t>> &keys, const QString &expression = QString()) {
        QStringList out;
        for (Recordset rs = IntervalIndex::rows(db, t, n, boxes, {QStringLiteral("Prenotazione")}, keys, expression); !rs.eof();
             rs.moveNext())
            out << rs.value(0).toString() + (expression.isEmpty() ? QString() : u'/' + rs.value(1).toString());
        out.sort();
        return out;
    };
    // No list of keys means no condition on them: all six rows that the index holds in either box.
    EXPECT_EQ(read(std::nullopt), QStringList({"10", "11", "14", "7", "8", "9"}));
    // The keys given, and those the index holds as no number; a key out of range matches nothing.
    EXPECT_EQ(read(std::vector<std::int64_t>{102, 103, -5, 2147483647}), QStringList({"10", "11", "14", "8", "9"}));
    // Out of order, with a repeat and with 102 missing between the two. Booking 8, in room 102,
    // must stay out, and the repeat must not bring booking 14 twice.
    EXPECT_EQ(read(std::vector<std::int64_t>{103, 101, 103}), QStringList({"10", "11", "14", "7", "9"})); // not one run
    // An empty list differs from none: no numbered key is wanted, yet the rows whose key has no
    // number ("012", "12b" and Null) still come, for the caller to judge.
    EXPECT_EQ(read(std::vector<std::int64_t>{}), QStringList({"10", "11", "9"}));
    // An expression on the row, read after the fields.
    EXPECT_EQ(read(std::vector<std::int64_t>{101}, QStringLiteral("t.Camera IS NULL")), QStringList({"10/0", "11/1", "7/0", "9/0"}));
    EXPECT_TRUE(read(std::nullopt, QStringLiteral("1")).size() == 6);
    // Without boxes the recordset is empty, and a caller can loop over it as usual.
    EXPECT_TRUE(IntervalIndex::rows(db, t, n, {}, {QStringLiteral("Prenotazione")}).eof());
    // An unknown index throws rather than giving an empty result.
    EXPECT_THROW(IntervalIndex::rows(db, t, QStringLiteral("Nessuno"), boxes, {}), DbError);
}

TEST_F(IntervalIndexTest, ManyRowsHaveTheirFieldsReadAndARowInTwoBoxesInBoth)
{
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    // More rows than are bound one by one, in an order unlike the table's.
    constexpr int Righe = 450;
    // Arrivals go round days 0, 1 and 2, so rows next to each other in the table lie apart by day.
    // Room 100 + i and booking 1000 + i both follow from i, which lets the check pair them.
    for (int i = 0; i < Righe; ++i)
        add(day(i % 3), day(10), 1, QString::number(100 + i), 1000 + i);
    // The first box meets all 450 rows, the second just the 150 that arrive on day 1, so those are
    // hit twice.
    const std::vector<Box> boxes{Box{d(0), d(2), {}, {}}, Box{d(1), d(1), {}, {}}};
    std::map<QString, QList<long long>> seen;
    for (const IntervalIndex::Hit &h :
         IntervalIndex::hits(db, QStringLiteral("Soggiorni"), QStringLiteral("Presenze"), boxes, {QStringLiteral("Prenotazione")})) {
        // Stops the test if the field was not read, as the next line takes the first one.
        ASSERT_EQ(h.fields.size(), 1u);
        seen[h.key.toString()] << h.fields[0].toLong();
    }
    ASSERT_EQ(seen.size(), size_t(Righe));
    for (int i = 0; i < Righe; ++i) {
        // A list of one booking repeated: for i = 4, arriving on day 1, it is 1004 twice; for i =
        // 5 it is 1005 once.
        const QList<long long> expected(i % 3 == 1 ? 2 : 1, 1000 + i);
        EXPECT_EQ(seen[QString::number(100 + i)], expected) << i;
    }
}

// The entries' own days, from the index alone or, under a condition on their rows, read from the
// rows (visited in the table's order): the same days either way, times of day aside, each row in
// every box it meets without a condition and once with one.
TEST_F(IntervalIndexTest, TheDaysOfTheEntriesInTheBoxesWithOrWithoutAConditionOnTheirRows)
{
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    QRandomGenerator random(20261228);
    std::vector<std::pair<std::int64_t, std::int64_t>> stays;
    std::vector<int> bookings;
    Transaction tx(db);
    for (int i = 0; i < 300; ++i) {
        // The stay lasts from 0 to 8 nights, the upper bound not being included, and the booking
        // is 0, 1 or 2.
        const int dal = random.bounded(60), al = dal + random.bounded(0, 9), booking = random.bounded(3);
        const bool arrived = random.bounded(5) != 0;
        // Arrivals at ten in the morning: the entry holds the day.
        add(Value(DateTime::fromDateTime(2024, 1, 1, 10, 0).addDays(dal)), day(al), arrived ? 1 : 0, QStringLiteral("101"), booking);
        // stays lists what the index should hold, so rows not arrived are left out. bookings grows
        // in step with it: the same position in both means the same row.
        if (arrived) {
            stays.emplace_back(d(dal), d(al));
            bookings.push_back(booking);
        }
    }
    tx.commit();
    // The two ways of reading visit the rows in different orders, so both sides are sorted before
    // they are compared. Repeats are kept, and so are still checked.
    const auto sorted = [](IntervalIndex::Days days) {
        std::sort(days.begin(), days.end());
        return days;
    };
    for (int i = 0; i < 40; ++i) {
        // The first box takes stays begun by one day and not over before another; the second takes
        // stays that lie between two days. Drawn at random they may overlap, which is where the
        // two ways of counting part.
        const Box a{std::nullopt, d(random.bounded(60)), d(random.bounded(60)), std::nullopt};
        const Box b{d(random.bounded(60)), std::nullopt, std::nullopt, d(random.bounded(70))};
        const auto in = [](const Box &box, const std::pair<std::int64_t, std::int64_t> &s) {
            return (!box.fromMin || s.first >= *box.fromMin) && (!box.fromMax || s.first <= *box.fromMax) && (!box.toMin || s.second >= *box.toMin)
                   && (!box.toMax || s.second <= *box.toMax);
        };
        // The two lists expected: a stay that meets both boxes goes twice into every, but once
        // into ofBooking, and there under the condition that its booking is 2.
        IntervalIndex::Days every, ofBooking;
        for (std::size_t s = 0; s < stays.size(); ++s) {
            for (const Box &box : {a, b})
                if (in(box, stays[s]))
                    every.push_back(stays[s]);
            if ((in(a, stays[s]) || in(b, stays[s])) && bookings[s] == 2)
                ofBooking.push_back(stays[s]);
        }
        EXPECT_EQ(sorted(IntervalIndex::days(db, QStringLiteral("Soggiorni"), QStringLiteral("Presenze"), {a, b})), sorted(every)) << i;
        IntervalIndex::OnRows booking2;
        // The condition names the row's table as t, and its values are passed apart from the text.
        booking2.where = QStringLiteral("t.Prenotazione = ?");
        booking2.params = {2};
        // The names of the two day fields, in another case than the table's, which must not
        // matter.
        booking2.from = QStringLiteral("dal");
        booking2.to = QStringLiteral("AL");
        EXPECT_EQ(sorted(IntervalIndex::days(db, QStringLiteral("Soggiorni"), QStringLiteral("Presenze"), {a, b}, booking2)), sorted(ofBooking))
            << i;
    }
}

TEST_F(IntervalIndexTest, AnotherWorkstationsWritesAreFollowed)
{
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    add(day(0), day(2));
    const Database other = Database::openSeparate(path());
    // Numbered by hand, since this write does not go through add; 100 is free because add starts
    // from 1001.
    other.execute(QStringLiteral("INSERT INTO Soggiorni (Indice, Dal, Al, Arrivato) VALUES (?, ?, ?, 1)"), {100, day(5), day(6)});
    EXPECT_EQ(count(), 2);
    other.execute(QStringLiteral("DELETE FROM Soggiorni WHERE Indice = 100"));
    // Has no condition, but one row is left after the delete: its last day goes from 2 to 1, which
    // the next count looks for.
    other.execute(QStringLiteral("UPDATE Soggiorni SET Al = ?"), {day(1)});
    EXPECT_EQ(count({std::nullopt, std::nullopt, d(1), d(1)}), 1);
    EXPECT_EQ(count(), 1);
}

TEST_F(IntervalIndexTest, ACompactedArchiveKeepsItWorking)
{
    add(day(0), day(2));
    const std::int64_t second = add(day(3), day(4));
    add(day(5), day(6));
    IntervalIndex::create(db, QStringLiteral("Soggiorni"), def());
    // Leaves a gap between the two rows kept. If the copy numbered its rows anew while the index
    // kept the old numbers, the counts below would go wrong.
    db.execute(QStringLiteral("DELETE FROM Soggiorni WHERE Indice = ?"), {second});
    // Compaction refuses an archive in use, so the connection has to be closed first.
    db.close();
    Database::compact(path(), path(QStringLiteral("Compattato.mdb")));
    const Database copy = Database::open(path(QStringLiteral("Compattato.mdb")));
    EXPECT_TRUE(IntervalIndex::exists(copy, QStringLiteral("Soggiorni"), QStringLiteral("Presenze")));
    EXPECT_EQ(IntervalIndex::count(copy, QStringLiteral("Soggiorni"), QStringLiteral("Presenze"), {Box{d(5), d(5), {}, {}}}), 1);
    // A write in the copy shows that the index is still kept up there, not merely readable: of the
    // two rows, the one from day 0 remains.
    copy.execute(QStringLiteral("DELETE FROM Soggiorni WHERE Dal = ?"), {day(5)});
    EXPECT_EQ(IntervalIndex::count(copy, QStringLiteral("Soggiorni"), QStringLiteral("Presenze"), {Box{}}), 1);
}

TEST_F(IntervalIndexTest, FailuresAndATableMadeAnew)
{
    const QString t = QStringLiteral("Soggiorni");
    EXPECT_EQ(errorOf([&] { IntervalIndex::count(db, t, QStringLiteral("Presenze"), {Box{}}); }), err::ItemNotFound);
    // Each definition is wrong in one way: a field that is not there, then a text field where a
    // day is needed. Starting again from def() keeps the first mistake out of the second.
    IntervalIndexDef wrong = def();
    wrong.fromField = QStringLiteral("Manca");
    EXPECT_EQ(errorOf([&] { IntervalIndex::create(db, t, wrong); }), err::ItemNotFound);
    wrong = def();
    wrong.fromField = QStringLiteral("Camera");
    EXPECT_EQ(errorOf([&] { IntervalIndex::create(db, t, wrong); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([&] { IntervalIndex::create(db, QStringLiteral("Nessuna"), def()); }), err::NoSuchTable);
    // The refused attempts left no index behind, so the proper one can be created below.
    EXPECT_FALSE(IntervalIndex::exists(db, t, QStringLiteral("Presenze")));

    IntervalIndex::create(db, t, def());
    // A second index of the same name is an error; the first is not replaced.
    EXPECT_EQ(errorOf([&] { IntervalIndex::create(db, t, def()); }), err::IndexExists);
    // A row numbered past what the index holds is refused, not left out of it.
    EXPECT_NE(errorOf([&] {
                  // Sets SQLite's own row number, rowid, by hand to 2 to the power of 32, one more
                  // than 32 bits can hold.
                  db.execute(QStringLiteral("INSERT INTO Soggiorni (rowid, Indice, Dal, Al, Arrivato) VALUES (4294967296, 1, ?, ?, 1)"),
                             {day(0), day(1)});
              }),
              0);
    // The statement failed as a whole: the row is not in the table either, so table and index
    // still agree.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Soggiorni")).toLong(), 0);
    EXPECT_FALSE(db.tableNames().join(u' ').contains(QStringLiteral("_vm_"))); // not among the archive's tables

    // A table dropped and made anew has lost the triggers: the index is made afresh.
    add(day(0), day(1));
    // SQLite drops a table's triggers along with it, so nothing would keep the index in step with
    // a new table of the same name.
    db.execute(QStringLiteral("DROP TABLE Soggiorni"));
    makeSoggiorni();
    // A table of the right name is not enough: without its triggers the index counts as absent,
    // and create is accepted again.
    EXPECT_FALSE(IntervalIndex::exists(db, t, QStringLiteral("Presenze")));
    IntervalIndex::create(db, t, def());
    // The row written before the drop must not linger in the new index.
    EXPECT_EQ(count(), 0);
    add(day(0), day(1));
    EXPECT_EQ(count(), 1);
}

} // namespace
