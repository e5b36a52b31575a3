/*
 * Compares the counts CountIndex gives for each key, the total of matching rows and those before a
 * given day, with the same counts taken by a GROUP BY over the rows. The fixture makes the table,
 * numbers and inserts the rows, and turns the results of each way of reading into lines of text
 * that can be compared. The index is kept up to date by triggers stored in the archive, so the
 * tests write both through db and through a second connection to the same file. An index has to be
 * created before it is read, and each later check builds on the writes made before it in the same
 * test.
 */
#include "ArchiveFixture.h"

#include "db/CountIndex.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <map>

using namespace vm::db;
using vm::DateTime;

namespace {

// Day 0 of the helpers day(n) and d(n); the other dates in these tests are offsets from it.
const DateTime kPrimo = DateTime::fromDate(2024, 1, 1);

// Room lines: a room named by text, an arrival, a kind and whether the booking is closed.
class CountIndexTest : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        // Has to come first, as the table is made in the archive the base class opens.
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Righe"), {text(QStringLiteral("Camera"), 50), of(QStringLiteral("Dal"), FieldType::Date),
                                             text(QStringLiteral("Tipo"), 50), of(QStringLiteral("Chiusa"), FieldType::Long)});
    }

    static CountIndexDef def()
    {
        // The index name, the key column, the day column, then the conditions a row must meet to
        // be counted. counted() repeats these conditions in its WHERE, so the two must be changed
        // together.
        return {QStringLiteral("Aperte"), QStringLiteral("Camera"), QStringLiteral("Dal"),
                {{QStringLiteral("Tipo"), QStringLiteral("Camera")}, {QStringLiteral("Chiusa"), 0}}};
    }

    // Inserts one row through the given connection, or through db when there is none, and returns
    // its Indice so that a test can change that row later. Both connections draw from the same
    // counter, which keeps their numbers from clashing.
    std::int64_t add(const Value &camera, const Value &dal, const QString &tipo = QStringLiteral("Camera"), int chiusa = 0,
                     const Database *on = nullptr)
    {
        (on ? *on : db).execute(QStringLiteral("INSERT INTO Righe (Indice, Camera, Dal, Tipo, Chiusa) VALUES (?, ?, ?, ?, ?)"),
                                {++m_indice, camera, dal, tipo, chiusa});
        return m_indice;
    }

    // Every key's counts as one line: "key all/before", NULL as "-", the key in small letters.
    QStringList counts(std::int64_t day, const Database *on = nullptr) const
    {
        const auto found = CountIndex::before(on ? *on : db, QStringLiteral("Righe"), QStringLiteral("Aperte"), day);
        // "(none)" stands for counts that were not given, which is different from an empty list,
        // where the index answered and no row is counted.
        return found ? lines(*found) : QStringList{QStringLiteral("(none)")};
    }
    // The same, as the connection keeps them.
    QStringList kept(std::int64_t day, const Database *on = nullptr) const
    {
        // Reads through keptBefore instead of before; the line format is the same, so either can
        // be set against counted().
        const auto found = CountIndex::keptBefore(on ? *on : db, QStringLiteral("Righe"), QStringLiteral("Aperte"), day);
        return found ? lines(*found) : QStringList{QStringLiteral("(none)")};
    }
    static QStringList lines(const std::vector<CountIndex::Counts> &found)
    {
        QStringList out;
        // A key at 0/0 is passed over because the GROUP BY in counted() has no group for a room
        // without counted rows.
        for (const CountIndex::Counts &c : found)
            if (c.all != 0 || c.before != 0)
                out << (c.key.isNull() ? QStringLiteral("-") : c.key.toString().trimmed().toLower()) + u' ' + QString::number(c.all) + u'/'
                           + QString::number(c.before);
        return out;
    }

    // The same counted from the rows, as a reader without the index would.
    QStringList counted(std::int64_t day) const
    {
        QStringList out;
        // A missing date makes the first half of the OR true, so the row counts as before any day.
        // The cast drops the time: a row at 20:00 on day 30 is not before day 30 but is before day
        // 31. Rows without a room come first, as the lists are compared in order.
        for (Recordset rs = db.openRecordset(QStringLiteral(
                 "SELECT Camera IS NULL, Camera, count(*), sum(Dal IS NULL OR CAST(Dal AS INTEGER) < ?) FROM Righe"
                 " WHERE Tipo = 'Camera' AND Chiusa = 0 GROUP BY Camera ORDER BY Camera IS NULL DESC, Camera"),
                                             {static_cast<long long>(day)});
             !rs.eof(); rs.moveNext())
            out << (rs.value(0).toLong() ? QStringLiteral("-") : rs.value(1).toString().trimmed().toLower()) + u' ' + rs.value(2).toString() + u'/'
                       + rs.value(3).toString();
        return out;
    }

    // The date as a row stores it, while d(n) is the day number of the same date as the index is
    // asked for it.
    static Value day(int n) { return Value(kPrimo.addDays(n)); }
    static std::int64_t d(int n) { return kPrimo.addDays(n).dayNumber(); }

    // The last Indice given out by add(). Rows inserted by hand need numbers beyond it, such as
    // the 90 and 91 used further down.
    std::int64_t m_indice = 0;
};

TEST_F(CountIndexTest, CountsTheRowsAlreadyThereAndFollowsEveryWrite)
{
    add(QStringLiteral("101"), day(0));
    add(QStringLiteral("101 "), day(600)); // the same room by the archive's rules
    add(QStringLiteral("a1"), day(-40));
    add(QStringLiteral("A1"), Value(kPrimo.addDays(30).addSeconds(20 * 3600))); // a time of day: counted by its day
    add(Value(), day(5));
    add(QStringLiteral("102"), Value());               // no date: always before
    add(QStringLiteral("103"), day(1), QStringLiteral("Altro")); // not counted
    add(QStringLiteral("103"), day(1), QStringLiteral("Camera"), 1);
    // Created after the rows, so the rows already in the table have to be counted at this moment
    // and not just by later writes.
    CountIndex::create(db, QStringLiteral("Righe"), def());
    // The table name is written in other letters here and in the next check: names are matched
    // without regard to case.
    EXPECT_EQ(errorOf([&] { CountIndex::create(db, QStringLiteral("righe"), def()); }), err::IndexExists);
    EXPECT_TRUE(CountIndex::exists(db, QStringLiteral("RIGHE"), QStringLiteral("Aperte")));

    // Room 101 has days 0 and 600, neither before day 0, so 2/0. Room a1 has days -40 and 30, so
    // 2/1. Room 102 has no date and is 1/1 whatever the day.
    EXPECT_EQ(counts(d(0)), QStringList({"- 1/0", "101 2/0", "102 1/1", "a1 2/1"}));
    EXPECT_EQ(counts(d(31)), QStringList({"- 1/1", "101 2/1", "102 1/1", "a1 2/2"}));
    // The A1 row is at 20:00 on day 30, so asking for day 30 leaves it out, where day 31 above
    // took it in.
    EXPECT_EQ(counts(d(30)), QStringList({"- 1/1", "101 2/1", "102 1/1", "a1 2/1"}));

    // Closed, reopened, moved to another room and day, deleted: at this workstation or another.
    const Database other = Database::openSeparate(path());
    db.execute(QStringLiteral("UPDATE Righe SET Chiusa = 1 WHERE Camera = '102'"));
    other.execute(QStringLiteral("UPDATE Righe SET Chiusa = 0, Dal = ? WHERE Camera = '103' AND Tipo = 'Camera'"), {day(2000)});
    other.execute(QStringLiteral("UPDATE Righe SET Camera = '104' WHERE Camera = 'A1'")); // and "a1"
    db.execute(QStringLiteral("DELETE FROM Righe WHERE Camera IS NULL"));
    add(QStringLiteral("105"), day(-3000), QStringLiteral("Camera"), 0, &other);
    // Asking for a stored day and for the one after it shows on which side of the limit a row
    // falls, as with 600 and 601 or 2000 and 2001.
    for (const int n : {-4000, -3000, 0, 1, 30, 31, 511, 512, 600, 601, 2000, 2001, 9000})
        EXPECT_EQ(counts(d(n)), counted(d(n))) << n;
    // Room 102 is closed and the row without a room deleted, so both lines are gone. Room 103 now
    // lies at day 2000, hence 1/0, and 104 holds the two rows that were a1 and A1.
    EXPECT_EQ(counts(d(31)), QStringList({"101 2/1", "103 1/0", "104 2/2", "105 1/1"}));

    // A date held as text has no day the index knows: the reader counts the rows itself.
    db.execute(QStringLiteral("UPDATE Righe SET Dal = '01/02/2024' WHERE Camera = '104'"));
    EXPECT_EQ(counts(d(31)), QStringList({"(none)"}));
    // Once the row has a real date again the counts come back by themselves, with no need to
    // create the index anew.
    db.execute(QStringLiteral("UPDATE Righe SET Dal = ? WHERE Camera = '104'"), {day(7)});
    EXPECT_EQ(counts(d(31)), counted(d(31)));
    EXPECT_EQ(counts(-1), QStringList({"(none)"}));

    // A trigger lost at another workstation: the index is no longer whole, here too, and is made afresh.
    other.execute(QStringLiteral("DROP TRIGGER \"_vm_ci_Righe_Aperte_ad\""));
    EXPECT_FALSE(CountIndex::exists(db, QStringLiteral("Righe"), QStringLiteral("Aperte")));
    // Reading a broken index is an error, unlike the "(none)" given for a date without a day, so a
    // caller can tell the two apart.
    EXPECT_EQ(errorOf([&] { CountIndex::before(db, QStringLiteral("Righe"), QStringLiteral("Aperte"), d(0)); }), err::ItemNotFound);
    CountIndex::create(db, QStringLiteral("Righe"), def());
    EXPECT_EQ(counts(d(31)), counted(d(31)));
}

TEST_F(CountIndexTest, ManyWritesAtRandomLeaveTheCountsOfTheRows)
{
    CountIndex::create(db, QStringLiteral("Righe"), def());
    // The fixed seed gives the same writes on each run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    std::vector<std::int64_t> rows;
    // Rooms 100 to 107, about one in four with a trailing blank, so that equal keys with different
    // spellings meet often.
    const auto room = [&] { return Value(QString::number(100 + random.bounded(8)) + (random.bounded(4) == 0 ? QStringLiteral(" ") : QString())); };
    const auto date = [&] { return random.bounded(20) == 0 ? Value() : day(random.bounded(-900, 900)); };
    Transaction tx(db);
    for (int i = 0; i < 600; ++i) {
        // With no rows yet the first step must insert. After that 0 and 1 insert, 2 changes the
        // date, 3 the room and the closed mark, 4 deletes.
        const int what = rows.empty() ? 0 : random.bounded(5);
        if (what <= 1) {
            rows.push_back(add(room(), date(), random.bounded(6) == 0 ? QStringLiteral("Altro") : QStringLiteral("Camera"),
                               random.bounded(3) == 0 ? 1 : 0));
        } else {
            // Deleted rows stay in the list, so a later step may pick one and its statement then
            // changes nothing.
            const std::int64_t row = rows[size_t(random.bounded(int(rows.size())))];
            if (what == 2)
                db.execute(QStringLiteral("UPDATE Righe SET Dal = ? WHERE Indice = ?"), {date(), row});
            else if (what == 3)
                db.execute(QStringLiteral("UPDATE Righe SET Camera = ?, Chiusa = ? WHERE Indice = ?"), {room(), random.bounded(2), row});
            else
                db.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = ?"), {row});
        }
    }
    tx.commit();
    // The dates run from day -900 to 899, so at -1000 just the undated rows are before, and at
    // 1000 every counted row is.
    for (const int n : {-1000, -513, -512, -33, -1, 0, 1, 17, 511, 512, 513, 1000})
        EXPECT_EQ(counts(d(n)), counted(d(n))) << n;
}

TEST_F(CountIndexTest, CountsKeptByTheConnectionFollowEveryWriteAtAnotherWorkstation)
{
    add(QStringLiteral("101"), day(-700));
    add(QStringLiteral("102"), day(3));
    add(QStringLiteral("103"), Value());
    // The row most of the steps below act on; they run in sequence, each starting from where the
    // previous one left it.
    const std::int64_t lontana = add(QStringLiteral("104"), day(-2000));
    CountIndex::create(db, QStringLiteral("Righe"), def());
    const Database other = Database::openSeparate(path());
    struct Step {
        const char *what;
        const char *sql;
        // A null second value means the statement has a single parameter, and it is then not
        // bound.
        Value first, second;
        bool withoutDay = false; // a row then holds a date without a day: the counts are not given
    };
    const Step steps[] = {
        {"a line long before in a room counted", "UPDATE Righe SET Dal = ? WHERE Indice = ?", day(-1500), lontana},
        {"closed", "UPDATE Righe SET Chiusa = 1 WHERE Indice = ?", lontana, {}},
        {"opened again", "UPDATE Righe SET Chiusa = 0 WHERE Indice = ?", lontana, {}},
        {"moved to another room", "UPDATE Righe SET Camera = ? WHERE Indice = ?", QStringLiteral("101 "), lontana},
        {"its date taken away", "UPDATE Righe SET Dal = NULL WHERE Indice = ?", lontana, {}},
        {"a room the counts have not met", "INSERT INTO Righe (Indice, Camera, Dal, Tipo, Chiusa) VALUES (90, ?, ?, 'Camera', 0)",
         QStringLiteral("109"), day(-5)},
        {"a date held as text", "UPDATE Righe SET Dal = '01/02/2024' WHERE Indice = ?", lontana, {}, true},
        {"a day again, after the day asked for", "UPDATE Righe SET Dal = ? WHERE Indice = ?", day(40), lontana},
        {"deleted", "DELETE FROM Righe WHERE Indice = ?", lontana, {}},
        {"a line not counted", "INSERT INTO Righe (Indice, Camera, Dal, Tipo, Chiusa) VALUES (91, '102', ?, 'Altro', 0)", day(-9), {}},
    };
    // Reads both days before the other connection writes, so that the steps test counts already
    // kept and not a first reading.
    for (const int n : {0, 30})
        ASSERT_EQ(kept(d(n)), counted(d(n))) << n;
    for (const Step &step : steps) {
        Params params{step.first};
        if (!step.second.isNull())
            params.push_back(step.second);
        // Exactly one row must change, or the step would pass without testing anything.
        ASSERT_EQ(other.execute(QString::fromLatin1(step.sql), params), 1) << step.what;
        const QStringList none{QStringLiteral("(none)")};
        EXPECT_EQ(kept(d(30)), step.withoutDay ? none : counted(d(30))) << step.what;
        EXPECT_EQ(kept(d(30)), step.withoutDay ? none : counted(d(30))) << step.what << ", read again";
        EXPECT_EQ(kept(d(0)), step.withoutDay ? none : counted(d(0))) << step.what;
    }

    // Rows written inside a transaction and taken back leave nothing behind in what is kept.
    {
        // There is no commit, so leaving the block takes the row back.
        Transaction tx(db);
        add(QStringLiteral("101"), day(-3));
        EXPECT_EQ(kept(d(30)), counted(d(30))) << "inside the transaction, its own rows";
    }
    EXPECT_EQ(kept(d(30)), counted(d(30))) << "after it was taken back";
    EXPECT_EQ(kept(-1), QStringList{QStringLiteral("(none)")});
}

TEST_F(CountIndexTest, AnIndexWithoutItsKeysMarksGetsThemWhenMadeAgainKeepingItsCounts)
{
    add(QStringLiteral("101"), day(-700));
    add(QStringLiteral("102"), day(3));
    CountIndex::create(db, QStringLiteral("Righe"), def());
    // As an earlier version left it: the counts kept by triggers that mark no key.
    const QStringList triggers =
        db.columnTexts(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE '!_vm!_ci!_%' ESCAPE '!'"));
    ASSERT_EQ(triggers.size(), 3);
    for (const QString &trigger : triggers) {
        QString sql = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {trigger}).toString();
        // Cuts each insert into the marks table, from its first word through the next semicolon,
        // and leaves the rest of the trigger as it was.
        sql.remove(QRegularExpression(QStringLiteral("INSERT INTO \"_vm_ck_[^;]*;")));
        ASSERT_FALSE(sql.contains(QStringLiteral("_vm_ck_"))) << qPrintable(sql);
        db.execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger));
        db.execute(sql);
    }
    // Dropped after the triggers are rewritten, since a trigger still inserting into this table
    // would make the writes to Righe fail.
    db.execute(QStringLiteral("DROP TABLE \"_vm_ck_Righe_Aperte\""));
    db.execute(QStringLiteral("DROP INDEX \"_vm_cx_Righe_Aperte\""));
    ASSERT_TRUE(CountIndex::exists(db, QStringLiteral("Righe"), QStringLiteral("Aperte")));
    const Database other = Database::openSeparate(path());
    add(QStringLiteral("101"), day(-20), QStringLiteral("Camera"), 0, &other);
    EXPECT_EQ(kept(d(30)), counted(d(30))) << "read whole, as the index has no marks";
    const QStringList before = counts(d(30));

    // Does not fail with IndexExists, though exists() was true above, because the marks are still
    // to be added. The second call finds the index complete and is refused.
    CountIndex::create(db, QStringLiteral("Righe"), def());
    EXPECT_EQ(counts(d(30)), before) << "the counts are kept as they were";
    EXPECT_EQ(errorOf([&] { CountIndex::create(db, QStringLiteral("Righe"), def()); }), err::IndexExists);
    EXPECT_EQ(kept(d(30)), counted(d(30)));
    other.execute(QStringLiteral("UPDATE Righe SET Chiusa = 1 WHERE Camera = '101' AND Dal = ?"), {day(-700)});
    add(QStringLiteral("102"), day(-40), QStringLiteral("Camera"), 0, &other);
    EXPECT_EQ(kept(d(30)), counted(d(30))) << "the marks kept by every workstation's writes";
    // Room 101 keeps just its row at day -20 after the other was closed, and 102 has days 3 and
    // -40, so both totals lie before day 30.
    EXPECT_EQ(kept(d(30)), QStringList({"101 1/1", "102 2/2"}));
}

} // namespace
