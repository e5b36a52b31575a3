#include "ArchiveFixture.h"

#include "db/ChangeMarks.h"

using namespace vm::db;

namespace {

// Two tables of rows, a total kept from the first one's rows while its mark stands, and another
// workstation writing from a connection of its own.
class ChangeMarksTest : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Righe"), {of(QStringLiteral("Qta"), FieldType::Long)});
        makeTable(QStringLiteral("Note"), {text(QStringLiteral("Testo"), 50)});
        db.execute(QStringLiteral("INSERT INTO Righe (Indice, Qta) VALUES (1, 2)"));
        db.execute(QStringLiteral("INSERT INTO Note (Indice, Testo) VALUES (1, 'prima')"));
        other = Database::openSeparate(path());
    }

    // The kept total of the rows' quantities, and how many times it was worked out.
    std::int64_t total()
    {
        return *db.keptWhile<std::int64_t>(QStringLiteral("totale"), {QStringLiteral("righe")}, [&] {
            ++builds;
            return db.scalar(QStringLiteral("SELECT sum(Qta) FROM Righe")).toLong();
        });
    }

    Database other;
    int builds = 0;
};

TEST_F(ChangeMarksTest, AKeptResultIsWorkedOutAgainOnlyAfterAWriteToATableItReads)
{
    ChangeMarks::watch(db, QStringLiteral("Righe"));
    ASSERT_TRUE(ChangeMarks::watched(db, QStringLiteral("RIGHE")));
    EXPECT_FALSE(ChangeMarks::watched(db, QStringLiteral("Note")));
    EXPECT_EQ(total(), 2);
    EXPECT_EQ(total(), 2);
    EXPECT_EQ(builds, 1);

    struct Case {
        const char *what;
        bool here; // this workstation, else the other one
        const char *sql;
        std::int64_t total;
        bool workedOut;
    };
    const Case cases[] = {
        {"another table, elsewhere", false, "UPDATE Note SET Testo = 'dopo' WHERE Indice = 1", 2, false},
        {"another table, here", true, "INSERT INTO Note (Indice, Testo) VALUES (2, 'nuova')", 2, false},
        {"a row added elsewhere", false, "INSERT INTO Righe (Indice, Qta) VALUES (2, 5)", 7, true},
        {"a row changed elsewhere", false, "UPDATE Righe SET Qta = 3 WHERE Indice = 1", 8, true},
        {"a row written as it was, elsewhere", false, "UPDATE Righe SET Qta = 3 WHERE Indice = 1", 8, true},
        {"a row deleted here", true, "DELETE FROM Righe WHERE Indice = 2", 3, true},
        {"a row added here", true, "INSERT INTO Righe (Indice, Qta) VALUES (3, 1)", 4, true},
    };
    for (const Case &c : cases) {
        const int before = builds;
        (c.here ? db : other).execute(QString::fromLatin1(c.sql));
        EXPECT_EQ(total(), c.total) << c.what;
        EXPECT_EQ(builds - before, c.workedOut ? 1 : 0) << c.what;
        EXPECT_EQ(total(), c.total) << c.what;
        EXPECT_EQ(builds - before, c.workedOut ? 1 : 0) << c.what << ": worked out once";
    }

    // Inside a transaction it is worked out each time and not kept: what is written may be taken
    // back, and once it is, what was kept before stands.
    const int before = builds;
    {
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO Righe (Indice, Qta) VALUES (4, 10)"));
        EXPECT_EQ(total(), 14);
        EXPECT_EQ(total(), 14);
    }
    EXPECT_EQ(builds - before, 2);
    EXPECT_EQ(total(), 4);
    EXPECT_EQ(builds - before, 2);
}

TEST_F(ChangeMarksTest, WithoutItsMarkATableKeepsItOnlyUntilAnyWrite)
{
    EXPECT_EQ(total(), 2);
    other.execute(QStringLiteral("UPDATE Note SET Testo = 'dopo' WHERE Indice = 1"));
    EXPECT_EQ(total(), 2);
    EXPECT_EQ(builds, 2) << "a table without a mark may have changed with any write";
    EXPECT_EQ(total(), 2);
    EXPECT_EQ(builds, 2);

    // A mark made while a result is kept moves on, and one made again (its triggers lost with a
    // table made anew) moves on too: no result kept before is taken for one worked out after.
    ChangeMarks::watch(other, QStringLiteral("Righe"));
    other.execute(QStringLiteral("UPDATE Righe SET Qta = 6 WHERE Indice = 1"));
    EXPECT_EQ(total(), 6);
    const std::int64_t first = ChangeMarks::read(db, {QStringLiteral("Righe")})->front();
    for (const char *trigger : {"_vm_mk_Righe_ai", "_vm_mk_Righe_au", "_vm_mk_Righe_ad"})
        other.execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(QString::fromLatin1(trigger)));
    EXPECT_FALSE(ChangeMarks::watched(db, QStringLiteral("Righe")));
    EXPECT_EQ(ChangeMarks::read(db, {QStringLiteral("Righe")}), std::nullopt);
    ChangeMarks::watch(db, QStringLiteral("Righe"));
    EXPECT_GT(ChangeMarks::read(db, {QStringLiteral("Righe")})->front(), first);
    EXPECT_EQ(errorOf([&] { ChangeMarks::watch(db, QStringLiteral("Nessuna")); }), err::NoSuchTable);
}

} // namespace
