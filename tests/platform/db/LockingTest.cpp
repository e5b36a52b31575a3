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
