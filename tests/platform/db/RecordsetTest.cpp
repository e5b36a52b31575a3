/*
 * Exercises recordsets over a small table of rooms in an archive built afresh for each test. Rows
 * are written through addNew or edit, then setValue, then update, and are read back through the
 * same recordset, a second query or a scalar, so a value must be right both in the cursor and in
 * the table. Refused operations are checked by their error code through errorOf. Other tests cover
 * transactions, connections sharing one file, compaction and the functions SQL may call. Many
 * expected numbers rest on the four rows made in SetUp.
 */
#include "ArchiveFixture.h"

#include <QFile>

using namespace vm::db;

namespace {

class Recordsets : public ArchiveFixture
{
protected:
    // Leaves rooms 101 to 104, the first two on Piano 1 and the others on Piano 2, with Foto
    // unset. Indice is never set here: the database numbers the rows 1 to 4, so the next number
    // expected below is 5.
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Camere"), {text(QStringLiteral("Camera"), 10), of(QStringLiteral("Piano"), FieldType::Long),
                                             of(QStringLiteral("Foto"), FieldType::LongBinary)});
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Camere"));
        for (int i = 1; i <= 4; ++i) {
            rs.addNew();
            rs.setValue(QStringLiteral("Camera"), QString::number(100 + i));
            rs.setValue(QStringLiteral("Piano"), i <= 2 ? 1 : 2);
            rs.update();
        }
    }

    // Collects Camera from each row in the query's own order, so the SQL must return that field
    // and needs an ORDER BY when the order matters.
    QStringList rooms(const QString &sql, const Params &params = {})
    {
        QStringList out;
        for (Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext())
            out.append(rs[QStringLiteral("Camera")].toString());
        return out;
    }
};

TEST_F(Recordsets, MovesLikeADynaset)
{
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Camere WHERE Piano = ? ORDER BY Camera"), {1});
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs[QStringLiteral("camera")].toString(), QStringLiteral("101"));
    rs.moveNext();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // The end is a position after the last row: moving on from it is an error, while moving back
    // from it lands on the last row, 102.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { (void)rs.value(0); }), err::NoCurrentRecord);
    rs.movePrevious();
    EXPECT_EQ(rs[QStringLiteral("Camera")].toString(), QStringLiteral("102"));
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    rs.moveLast();
    // Positions count from zero, so the last of two rows is at 1.
    EXPECT_EQ(rs.absolutePosition(), 1);

    Recordset none = db.openRecordset(QStringLiteral("SELECT * FROM Camere WHERE Piano = ?"), {9});
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.bof());
    EXPECT_EQ(none.recordCount(), 0);
}

TEST_F(Recordsets, EditDeleteAndAddNewWriteThroughToTheTable)
{
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Camera, Piano FROM Camere ORDER BY Camera"));
    rs.edit();
    rs.setValue(QStringLiteral("Piano"), 5);
    rs.update();
    EXPECT_EQ(rs[QStringLiteral("Piano")].toLong(), 5) << "the current record stays";
    rs.moveNext();
    rs.deleteRecord();
    // Deleting does not step to a neighbour: the cursor stays where 102 was, without a current
    // record, and the next moveNext reaches 103 rather than skipping it.
    EXPECT_EQ(errorOf([&] { (void)rs.value(0); }), err::NoCurrentRecord);
    rs.moveNext();
    EXPECT_EQ(rs[QStringLiteral("Camera")].toString(), QStringLiteral("103"));
    rs.addNew();
    // The number is already known between addNew and update. It is 5 because 1 to 4 were given
    // out, and deleting 102 frees none of them.
    const qint64 number = rs.value(QStringLiteral("Indice")).toLong();
    rs.setValue(QStringLiteral("Camera"), QStringLiteral("201"));
    rs.update();
    EXPECT_EQ(rs[QStringLiteral("Camera")].toString(), QStringLiteral("103")) << "addNew leaves the current record";
    // Four rows, less the deleted one, plus the added one.
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(number, 5);

    EXPECT_EQ(rooms(QStringLiteral("SELECT * FROM Camere ORDER BY Indice")),
              QStringList({QStringLiteral("101"), QStringLiteral("103"), QStringLiteral("104"), QStringLiteral("201")}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Piano FROM Camere WHERE Camera = '101'")).toLong(), 5);

    Recordset joined = db.openRecordset(QStringLiteral("SELECT a.Camera FROM Camere a JOIN Camere b ON a.Indice = b.Indice"));
    EXPECT_FALSE(joined.updatable());
    EXPECT_EQ(errorOf([&] { joined.edit(); }), err::ReadOnly);
    // The update above ended the addNew, and setValue needs an addNew or edit still open.
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Piano"), 1); }), err::NotUpdatable) << "no edit under way";
}

TEST_F(Recordsets, AValueHeldStaysWhileRowsAreAdded)
{
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Camere ORDER BY Camera"));
    // Held by reference, not copied: the 200 rows added below must not move or overwrite the value
    // it refers to.
    const Value &first = rs[QStringLiteral("Camera")];
    for (int i = 0; i < 200; ++i) {
        rs.addNew();
        rs.setValue(QStringLiteral("Camera"), QStringLiteral("N%1").arg(i));
        rs.update();
    }
    EXPECT_EQ(first.toString(), QStringLiteral("101"));
}

TEST_F(Recordsets, BoundValuesNeverChangeTheQuery)
{
    // Pasted into the SQL, this text would make the condition true for every room; bound, it is
    // only a name that no room has.
    EXPECT_TRUE(rooms(QStringLiteral("SELECT * FROM Camere WHERE Camera = ?"), {QStringLiteral("101' OR '1'='1")}).isEmpty());
    EXPECT_TRUE(rooms(QStringLiteral("SELECT * FROM Camere WHERE Camera = ?"), {QStringLiteral("x'; DROP TABLE Camere; --")}).isEmpty());
    EXPECT_TRUE(db.tableExists(QStringLiteral("camere")));
}

TEST_F(Recordsets, TableRecordsetSeeksOnANamedIndex)
{
    db.appendIndex(QStringLiteral("Camere"), IndexDef{QStringLiteral("Camera_ind"), QStringLiteral("Camera"), false, true});
    Recordset t = db.openTable(QStringLiteral("Camere"));
    t.setIndex(QStringLiteral("camera_IND"));
    t.seek(QStringLiteral("="), {QStringLiteral("103")});
    ASSERT_FALSE(t.noMatch());
    EXPECT_EQ(t[QStringLiteral("Piano")].toLong(), 2);
    t.moveNext();
    EXPECT_EQ(t[QStringLiteral("Camera")].toString(), QStringLiteral("104")) << "moves go on in index order";
    t.seek(QStringLiteral("="), {QStringLiteral("999")});
    EXPECT_TRUE(t.noMatch());
    // Camera is compared as text, so "1025" falls between "102" and "103" and the first row not
    // below it is 103.
    t.seek(QStringLiteral(">="), {QStringLiteral("1025")});
    ASSERT_FALSE(t.noMatch());
    EXPECT_EQ(t[QStringLiteral("Camera")].toString(), QStringLiteral("103"));
    t.addNew();
    t.setValue(QStringLiteral("Camera"), QStringLiteral("999"));
    t.update();
    // The same seek found nothing before the row was added, so it must see rows written after the
    // recordset was opened.
    t.seek(QStringLiteral("="), {QStringLiteral("999")});
    EXPECT_FALSE(t.noMatch());
    EXPECT_EQ(errorOf([&] { t.setIndex(QStringLiteral("Nessuno")); }), err::ItemNotFound);
}

TEST_F(Recordsets, BinaryFieldsRoundTripWholeAndInChunks)
{
    // With chunks of 1024, 100 bytes take one partial chunk, 2048 exactly two, and 5000 four and a
    // rest of 904. Reading in steps of 1000 makes the pieces fall elsewhere than when written.
    for (int size : {0, 100, 2048, 5000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 7 + size) & 0xff);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Camere WHERE Camera = '101'"));
        rs.edit();
        for (int offset = 0; offset < size; offset += 1024)
            rs.appendChunk(QStringLiteral("Foto"), bytes.mid(offset, 1024));
        // With no bytes the loop above never runs, so the empty value is set explicitly; otherwise
        // Foto would stay NULL and the isNull check below would fail.
        if (size == 0)
            rs.setValue(QStringLiteral("Foto"), QByteArray(""));
        rs.update();

        Recordset back = db.openRecordset(QStringLiteral("SELECT Foto FROM Camere WHERE Camera = '101'"));
        EXPECT_FALSE(back[QStringLiteral("Foto")].isNull()) << size;
        EXPECT_EQ(back.fieldSize(QStringLiteral("Foto")), size);
        QByteArray read;
        for (qint64 offset = 0; offset < back.fieldSize(QStringLiteral("Foto")); offset += 1000)
            read += back.getChunk(QStringLiteral("Foto"), offset, 1000);
        EXPECT_EQ(read, bytes) << size;
    }
}

TEST_F(Recordsets, ATransactionThatFailsHalfWayLeavesNothing)
{
    auto save = [&](bool failAtTheEnd) {
        Transaction tx(db);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Camere"));
        rs.addNew();
        rs.setValue(QStringLiteral("Camera"), QStringLiteral("301"));
        rs.update();
        db.execute(QStringLiteral("UPDATE Camere SET Piano = 9"));
        rs.addNew();
        // "troppo lungo" has 12 characters and Camera holds 10. The error leaves the lambda before
        // commit, so the first added row and the UPDATE of every Piano must be undone with it.
        rs.setValue(QStringLiteral("Camera"), failAtTheEnd ? QStringLiteral("troppo lungo") : QStringLiteral("302"));
        rs.update();
        tx.commit();
    };
    EXPECT_EQ(errorOf([&] { save(true); }), err::FieldTooSmall);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Camere")).toLong(), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Camere WHERE Piano = 9")).toLong(), 0);
    EXPECT_FALSE(db.inTransaction());
    save(false);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Camere")).toLong(), 6);
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Camere"));
    rs.addNew();
    // The two saved rows took 5 and 6; the numbers used by the failed attempt were given out
    // again.
    EXPECT_EQ(rs.value(QStringLiteral("Indice")).toLong(), 7) << "the numbering goes on after the saved rows";
}

TEST_F(Recordsets, ConnectionsToOneFileAreSharedSoATransactionSpansThem)
{
    Database other = Database::open(path());
    EXPECT_TRUE(other == db);
    // Begun on one handle, and seen by the other because both are the same connection. It is never
    // committed, so the deletion is undone when the test ends.
    Transaction tx(db);
    other.execute(QStringLiteral("DELETE FROM Camere"));
    EXPECT_TRUE(other.inTransaction());
}

TEST_F(Recordsets, CompactionKeepsTheDataAndRefusesAnExistingTarget)
{
    const QString target = path(QStringLiteral("compatto.mdb"));
    Database::compact(path(), target);
    Database copy = Database::open(target);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM Camere")).toLong(), 4);
    EXPECT_EQ(copy.indexes(QStringLiteral("Camere")).size(), 1);
    Recordset rs = copy.openRecordset(QStringLiteral("SELECT * FROM Camere"));
    rs.addNew();
    // The numbering is carried into the copy: after four rows the next is 5.
    EXPECT_EQ(rs.value(QStringLiteral("Indice")).toLong(), 5);
    EXPECT_EQ(errorOf([&] { Database::compact(path(), target); }), err::DatabaseExists);
}

TEST_F(Recordsets, FunctionsOfTheQueries)
{
    // The less evident cases: val skips spaces inside a number, a two-digit year 30 means 1930,
    // int rounds down so -2.5 gives -3, and mid counts from 1. last follows the order of the rows,
    // whereas lastby takes the value with the greatest key, so 104 wins even in descending order;
    // rows with a NULL key do not count, and if no others exist the result is NULL.
    struct Case {
        const char *sql;
        Value expected;
    } cases[] = {
        {"SELECT val(' 12.5 kg')", 12.5},
        {"SELECT val('1 2 3')", 123.0},
        {"SELECT val('abc')", 0.0},
        {"SELECT day(datevalue('31/12/2024'))", 31},
        {"SELECT month(datevalue('31/12/2024'))", 12},
        {"SELECT year(datevalue('1/1/30'))", 1930},
        {"SELECT datevalue('31/12/2024') = 45657", 1},
        {"SELECT hour(timevalue('14:30'))", 14},
        {"SELECT int(-2.5)", -3},
        {"SELECT mid('Velmora', 4, 2)", "mo"},
        {"SELECT ucase('forlì')", "FORLÌ"},
        {"SELECT nz(NULL, 'x')", "x"},
        {"SELECT first(Camera) FROM (SELECT Camera FROM Camere ORDER BY Indice)", "101"},
        {"SELECT last(Camera) FROM (SELECT Camera FROM Camere ORDER BY Indice)", "104"},
        {"SELECT lastby(Indice, Camera) FROM (SELECT * FROM Camere ORDER BY Indice DESC)", "104"},
        {"SELECT lastby(k, v) FROM (SELECT 2 AS k, 'b' AS v UNION ALL SELECT NULL, 'z' UNION ALL SELECT 1, 'a')", "b"},
        {"SELECT lastby(k, v) FROM (SELECT NULL AS k, 'z' AS v)", Value()},
    };
    for (const Case &c : cases) {
        Value v;
        EXPECT_EQ(errorOf([&] { v = db.scalar(QString::fromUtf8(c.sql)); }), 0) << c.sql;
        EXPECT_EQ(v, c.expected) << c.sql;
    }
}

} // namespace
