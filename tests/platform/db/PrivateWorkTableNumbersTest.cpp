#include "ArchiveFixture.h"

#include "support/ContatoreModifiche.h"

#include <QFile>

#include <optional>

using namespace vm::db;

namespace {

// A print's work table numbered by the database, filled by this workstation in its own private
// copy: what other workstations read of the archive must stay as it was.
class PrivateWorkTableNumbers : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Stampa"), {text(QStringLiteral("Descrizione"), 250)});
        db.execute(QStringLiteral("INSERT INTO Stampa (Indice, Descrizione) VALUES (7, 'condivisa')"));
    }

    // SQLite's file change counter, which every commit that writes the file moves on and by which
    // every other connection drops its cache.
    quint32 changeCounter() const { return vm::test::contatoreModifiche(path()); }
    // Every row of the shared catalogue of fields, the counters' next numbers included.
    QStringList catalogue() const
    {
        QStringList rows;
        for (Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM main._vm_fields ORDER BY tbl, fld")); !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row << rs.value(c).toString();
            rows << row.join(u'|');
        }
        return rows;
    }
    QList<std::int64_t> numbers(const QString &table) const
    {
        QList<std::int64_t> out;
        for (Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice FROM %1 ORDER BY Descrizione").arg(table)); !rs.eof(); rs.moveNext())
            out << rs.value(0).toLong();
        return out;
    }
    static void addRows(const Database &station, const QStringList &texts)
    {
        Recordset rs = station.openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE 1 = 0"));
        for (const QString &t : texts) {
            rs.addNew();
            rs.setValue(QStringLiteral("Descrizione"), t);
            rs.update();
        }
    }
};

TEST_F(PrivateWorkTableNumbers, RowsNumberedInAPrivateCopyLeaveTheArchiveFileAsItWas)
{
    db.usePrivateWorkTable(QStringLiteral("Stampa"));
    const quint32 before = changeCounter();
    const QStringList catalogueBefore = catalogue();
    ASSERT_NE(before, 0u);
    // Filled as the prints fill it: inside one write, after the rows of the print before were
    // deleted; then again, and once outside any write.
    for (int print = 0; print < 2; ++print) {
        Transaction tx(db);
        db.execute(QStringLiteral("DELETE FROM Stampa"));
        addRows(db, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        tx.commit();
    }
    addRows(db, {QStringLiteral("d")});

    EXPECT_EQ(changeCounter(), before) << "nothing of the archive file was written";
    EXPECT_EQ(catalogue(), catalogueBefore) << "the shared counter did not move";
    EXPECT_EQ(numbers(QStringLiteral("temp.Stampa")), (QList<std::int64_t>{1, 2, 3, 4})) << "each row its own number, in order";
    EXPECT_EQ(numbers(QStringLiteral("main.Stampa")), QList<std::int64_t>{7});

    // A number written by hand moves the private numbering past it, still without the archive.
    {
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO Stampa (Indice, Descrizione) VALUES (40, 'e')"));
        addRows(db, {QStringLiteral("f")});
        tx.commit();
    }
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE 1 = 0"));
    rs.addNew();
    rs.setValue(QStringLiteral("Indice"), 50);
    rs.setValue(QStringLiteral("Descrizione"), QStringLiteral("g"));
    rs.update();
    addRows(db, {QStringLiteral("h")});
    // Two rows begun before either is written, outside a write: each its own number.
    Recordset uno = db.openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE 1 = 0"));
    Recordset due = db.openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE 1 = 0"));
    uno.addNew();
    due.addNew();
    uno.setValue(QStringLiteral("Descrizione"), QStringLiteral("i"));
    due.setValue(QStringLiteral("Descrizione"), QStringLiteral("j"));
    uno.update();
    due.update();
    EXPECT_EQ(numbers(QStringLiteral("temp.Stampa")), (QList<std::int64_t>{1, 2, 3, 4, 40, 41, 50, 51, 52, 53}));
    EXPECT_EQ(changeCounter(), before);
    EXPECT_EQ(catalogue(), catalogueBefore);
}

TEST_F(PrivateWorkTableNumbers, TheSharedTableKeepsNumberingFromTheCatalogue)
{
    // Another workstation fills its private copy while this one adds to the shared table.
    Database other = Database::openSeparate(path());
    other.usePrivateWorkTable(QStringLiteral("Stampa"));
    {
        Transaction tx(other);
        addRows(other, {QStringLiteral("privata 1"), QStringLiteral("privata 2")});
        tx.commit();
    }
    {
        Transaction tx(db);
        addRows(db, {QStringLiteral("condivisa 2")});
        tx.commit();
    }
    db.execute(QStringLiteral("DELETE FROM Stampa"));
    addRows(db, {QStringLiteral("condivisa 3")});
    EXPECT_EQ(numbers(QStringLiteral("main.Stampa")), QList<std::int64_t>{9}) << "the shared numbering goes on past its rows, deleted or not";
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT max(Indice) FROM Stampa")).toLong(), 2);
}

// A print fills its private rows as a reader of the archive: another workstation begins and ends
// a write of its own meanwhile, and a write to the archive slipped into the print's work is taken
// back whole.
TEST_F(PrivateWorkTableNumbers, PrivateWorkTakesNoWriteLockAndTakesBackAWriteToTheArchive)
{
    db.usePrivateWorkTable(QStringLiteral("Stampa"));
    Database other = Database::openSeparate(path());
    const quint32 before = changeCounter();
    const QStringList catalogueBefore = catalogue();
    std::optional<Transaction> otherWrite;
    {
        Transaction work(db, Transaction::Scope::PrivateWork);
        db.execute(QStringLiteral("DELETE FROM Stampa"));
        addRows(db, {QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM main.Stampa")).toLong(), 1);
        // A writer's lock held here would fail this as locked.
        EXPECT_EQ(errorOf([&] {
                      otherWrite.emplace(other);
                      other.execute(QStringLiteral("INSERT INTO Stampa (Indice, Descrizione) VALUES (8, 'altra')"));
                  }),
                  0);
        work.commit();
    }
    EXPECT_EQ(changeCounter(), before) << "the print wrote nothing of the archive file";
    EXPECT_EQ(catalogue(), catalogueBefore);
    ASSERT_TRUE(otherWrite);
    EXPECT_EQ(errorOf([&] { otherWrite->commit(); }), 0) << "the other workstation's write ends as usual";
    EXPECT_EQ(numbers(QStringLiteral("main.Stampa")), (QList<std::int64_t>{8, 7}));

    {
        Transaction work(db, Transaction::Scope::PrivateWork);
        addRows(db, {QStringLiteral("c")});
        db.execute(QStringLiteral("UPDATE main.Stampa SET Descrizione = 'cambiata'"));
        EXPECT_NE(errorOf([&] { work.commit(); }), 0);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM main.Stampa WHERE Descrizione = 'cambiata'")).toLong(), 0);
    EXPECT_EQ(numbers(QStringLiteral("temp.Stampa")), (QList<std::int64_t>{1, 2})) << "the print's rows of that work taken back too";
    // The connection writes the archive again as before.
    EXPECT_EQ(errorOf([&] {
                  Transaction tx(db);
                  db.execute(QStringLiteral("UPDATE main.Stampa SET Descrizione = 'cambiata' WHERE Indice = 7"));
                  tx.commit();
              }),
              0);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Stampa WHERE Descrizione = 'cambiata'")).toLong(), 1);
}

} // namespace
