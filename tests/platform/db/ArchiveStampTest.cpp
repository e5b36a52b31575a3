// Where an archive stands: a stamp taken and asked again after each thing that can or cannot
// change what a reading made at the stamp holds.
#include "ArchiveFixture.h"

#include <functional>

using namespace vm::db;

namespace {

// One event and its verdict: prima prepares the connections, the stamp is taken, dopo acts, and
// invariato says whether the stamp must still hold.
struct CasoMomento {
    const char *nome;
    // Run before the stamp is taken, then after it; `altra` is another workstation's connection.
    std::function<void(Database &db, Database &altra)> prima;
    // The path lets a case open the archive once more, beside or in place of the two connections
    // given.
    std::function<void(Database &db, Database &altra, const QString &percorso)> dopo;
    bool invariato;
};

// Lets a failure show the case's name, as googletest would otherwise print the raw bytes of the
// struct.
void PrintTo(const CasoMomento &c, std::ostream *os)
{
    *os << c.nome;
}

class ArchiveStampTest : public ArchiveFixture, public ::testing::WithParamInterface<CasoMomento>
{
protected:
    // The table and its rows are written before the second connection opens, so both start from
    // the same two rows and no case begins with a write pending.
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Righe"), {text(QStringLiteral("Descr"), 50), of(QStringLiteral("Prezzo"), FieldType::Double)});
        db.execute(QStringLiteral("INSERT INTO Righe (Indice, Descr, Prezzo) VALUES (1, 'A', 10), (2, 'B', 20)"));
        altra = Database::openSeparate(path());
    }

    Database altra;
};

const auto nienteDaFare = [](Database &, Database &) {};
// Adds to the price, so each run really changes row 1, for example from 10 to 11. The const
// reference also accepts the temporary that Database::open returns.
const auto scriviUnaRiga = [](const Database &d) { d.execute(QStringLiteral("UPDATE Righe SET Prezzo = Prezzo + 1 WHERE Indice = 1")); };

TEST_P(ArchiveStampTest, AStampHoldsUntilTheArchiveMayReadOtherwise)
{
    const CasoMomento &caso = GetParam();
    // Whatever this writes comes before the stamp, and so belongs to what a reading at the stamp
    // would hold.
    caso.prima(db, altra);
    const ArchiveStamp stamp = db.stamp();
    // Must hold directly after it is taken, even with a transaction open and a write in it.
    EXPECT_TRUE(db.unchangedSince(stamp));
    caso.dopo(db, altra, path());
    EXPECT_EQ(db.unchangedSince(stamp), caso.invariato);
    // Some cases, such as the savepoint one, leave the operation open; it is ended before the
    // other connection is asked.
    if (db.inTransaction())
        db.commit();
    // Must be refused in each case, including those where nothing was written, because stamps of
    // two connections are not comparable.
    EXPECT_FALSE(altra.unchangedSince(stamp)) << "a stamp is of its own connection";
    EXPECT_FALSE(db.unchangedSince(ArchiveStamp{})) << "no stamp taken";
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ArchiveStampTest,
    ::testing::Values(
        CasoMomento{"NothingDone", nienteDaFare, [](Database &, Database &, const QString &) {}, true},
        CasoMomento{"RowsAndColumnsRead", nienteDaFare,
                    [](Database &db, Database &altra, const QString &) {
                        (void)db.scalar(QStringLiteral("SELECT sum(Prezzo) FROM Righe"));
                        (void)db.readRows(QStringLiteral("SELECT * FROM Righe"));
                        (void)db.fields(QStringLiteral("Righe"));
                        (void)altra.scalar(QStringLiteral("SELECT count(*) FROM Righe"));
                    },
                    true},
        CasoMomento{"AWriteOperationThatWroteNothing", nienteDaFare,
                    [](Database &db, Database &, const QString &) {
                        Transaction operazione(db);
                        (void)db.scalar(QStringLiteral("SELECT Prezzo FROM Righe WHERE Indice = 2"));
                        // No row has Indice 99, so the statement runs and the transaction commits
                        // without changing anything; that must not cost the stamp.
                        db.execute(QStringLiteral("UPDATE Righe SET Prezzo = 0 WHERE Indice = 99"));
                        operazione.commit();
                    },
                    true},
        CasoMomento{"ReadAfterAWriteThatIsCommitted",
                    [](Database &db, Database &) {
                        // The stamp is taken between the write and the commit. A reading then
                        // already sees 11, and the commit leaves it at 11, so the stamp stays
                        // good.
                        db.beginTransaction();
                        scriviUnaRiga(db);
                    },
                    [](Database &db, Database &, const QString &) { db.commit(); }, true},
        CasoMomento{"ARowWrittenHere", nienteDaFare, [](Database &db, Database &, const QString &) { scriviUnaRiga(db); }, false},
        CasoMomento{"ARowWrittenByAnotherWindowOfTheProgram", nienteDaFare,
                    [](Database &, Database &, const QString &percorso) { scriviUnaRiga(Database::open(percorso)); }, false},
        CasoMomento{"ARowWrittenElsewhere", nienteDaFare, [](Database &, Database &altra, const QString &) { scriviUnaRiga(altra); }, false},
        CasoMomento{"ARowDeletedAndAddedElsewhere", nienteDaFare,
                    [](Database &, Database &altra, const QString &) {
                        // Row 2 comes back exactly as it was, yet the stamp must fail: it answers
                        // whether something was written, not whether the contents differ.
                        altra.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = 2"));
                        altra.execute(QStringLiteral("INSERT INTO Righe (Indice, Descr, Prezzo) VALUES (2, 'B', 20)"));
                    },
                    false},
        CasoMomento{"ReadAfterAWriteThatIsTakenBack",
                    [](Database &db, Database &) {
                        // The counterpart of the committed case: a reading at the stamp sees 11,
                        // the rollback returns the price to 10, and what was read no longer holds.
                        db.beginTransaction();
                        scriviUnaRiga(db);
                    },
                    [](Database &db, Database &, const QString &) { db.rollback(); }, false},
        CasoMomento{"ReadAfterAWriteOfAnInnerOperationTakenBack",
                    [](Database &db, Database &) {
                        // Two operations are nested and a single rollback follows, so taking back
                        // the inner one must already end the stamp.
                        db.beginTransaction();
                        db.beginTransaction();
                        scriviUnaRiga(db);
                    },
                    [](Database &db, Database &, const QString &) { db.rollback(); }, false},
        CasoMomento{"ReadAfterAWriteTakenBackByAStatement",
                    [](Database &db, Database &) {
                        // The savepoint is set by a plain statement and not through the
                        // transaction methods, so the taking back must be noticed in execute as
                        // well.
                        db.beginTransaction();
                        db.execute(QStringLiteral("SAVEPOINT prova"));
                        scriviUnaRiga(db);
                    },
                    [](Database &db, Database &, const QString &) {
                        // ROLLBACK TO undoes the write but keeps the savepoint, which RELEASE then
                        // removes; the outer transaction stays open.
                        db.execute(QStringLiteral("ROLLBACK TO prova"));
                        db.execute(QStringLiteral("RELEASE prova"));
                    },
                    false},
        CasoMomento{"AStatementThatFailedInsideTheOperation",
                    [](Database &db, Database &) {
                        db.beginTransaction();
                        scriviUnaRiga(db);
                    },
                    [](Database &db, Database &, const QString &) {
                        // Indice 1 is taken and the primary key is unique, so the insert is
                        // refused. The earlier update remains in place, and with it everything
                        // read at the stamp.
                        EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO Righe (Indice, Descr) VALUES (1, 'doppia')")), DbError);
                    },
                    true},
        CasoMomento{"AFieldAppendedHere", nienteDaFare,
                    [](Database &db, Database &, const QString &) {
                        // No row is touched, but a reading of all columns would now have one more,
                        // so a change of structure counts like a write.
                        db.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50, true, false});
                    },
                    false},
        CasoMomento{"AColumnAddedByAStatementHere", nienteDaFare,
                    [](Database &db, Database &, const QString &) { db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Nota TEXT")); },
                    false},
        CasoMomento{"AColumnAddedElsewhere", nienteDaFare,
                    [](Database &, Database &altra, const QString &) {
                        // The same change through the other connection, which this one can learn
                        // of only from the archive itself.
                        altra.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Nota TEXT"));
                    },
                    false},
        CasoMomento{"TheArchiveOpenedAgain", nienteDaFare,
                    [](Database &db, Database &, const QString &percorso) {
                        // Nothing is written, but the reopened database is a new connection, and a
                        // stamp from the closed one says nothing about it.
                        db.close();
                        db = Database::open(percorso);
                    },
                    false}),
    [](const ::testing::TestParamInfo<CasoMomento> &c) { return std::string(c.param.nome); });

} // namespace
