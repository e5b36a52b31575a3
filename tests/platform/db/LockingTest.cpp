#include "ArchiveFixture.h"

#include <QElapsedTimer>

using namespace vm::db;

namespace {

class Locking : public ArchiveFixture
{
};

TEST_F(Locking, AWriteLockHeldElsewhereFailsAWriteQuicklyAs3260)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    Database workstation = Database::openSeparate(path());
    workstation.beginTransaction();
    workstation.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (1, 'altra')"));

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (2, 'mia')")); }), err::Locked);
    EXPECT_EQ(errorOf([&] { Transaction tx(db); }), err::Locked);
    EXPECT_LT(timer.elapsed(), 2000);

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), 0) << "reads see committed data only";
    workstation.commit();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), 1);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (2, 'mia')")); }), 0);
}

TEST_F(Locking, AnOpenRecordsetHoldsNoLock)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (1, 'a'), (2, 'b')"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM T"));
    Database workstation = Database::openSeparate(path());
    EXPECT_EQ(errorOf([&] { workstation.execute(QStringLiteral("DELETE FROM T")); }), 0);
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(Locking, FileInUseByAnotherProcess)
{
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path())) << "this process's own use does not count";
}

} // namespace

namespace {

TEST_F(Locking, APrivateWorkTableKeepsEachWorkstationsPrintRowsApart)
{
    makeTable(QStringLiteral("Stampa"), {text(QStringLiteral("Descrizione"), 250)});
    db.appendIndex(QStringLiteral("Stampa"), IndexDef{QStringLiteral("Primario"), QStringLiteral("Indice"), false, true});
    Database other = Database::openSeparate(path());
    for (const Database &station : {db, other}) {
        station.usePrivateWorkTable(QStringLiteral("stampa"));
        station.usePrivateWorkTable(QStringLiteral("Stampa"));
    }
    auto fill = [](const Database &station, const QString &text, int rows) {
        Transaction tx(station);
        station.execute(QStringLiteral("DELETE FROM Stampa"));
        Recordset rs = station.openRecordset(QStringLiteral("SELECT * FROM Stampa"));
        for (int i = 0; i < rows; ++i) {
            rs.addNew();
            rs.setValue(QStringLiteral("Descrizione"), text);
            rs.update();
        }
        tx.commit();
    };
    fill(db, QStringLiteral("mia"), 3);
    fill(other, QStringLiteral("altra"), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Stampa WHERE Descrizione = 'mia'")).toLong(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Stampa")).toLong(), 3);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Stampa")).toLong(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM main.Stampa")).toLong(), 0) << "the shared table stays empty";

    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Stampa"));
    rs.addNew();
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Descrizione"), QString(251, u'x')); }), err::FieldTooSmall) << "the layout's rules hold";
    // A later upgrade of the layout still changes the shared table.
    db.appendField(QStringLiteral("Stampa"), text(QStringLiteral("Nuovo"), 10));
    EXPECT_TRUE(db.field(QStringLiteral("Stampa"), QStringLiteral("Nuovo")).has_value());
}

} // namespace
