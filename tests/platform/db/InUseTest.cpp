// Whether another program has an archive open, on this computer or on another one that shares the
// folder: the backup, the restore and the compaction refuse to work on an archive in use.
#include "ArchiveFixture.h"

#include "support/QtPrinters.h"
#include "support/Workstation.h"

#include <QFileInfo>

using namespace vm::db;

namespace {

class InUse : public ArchiveFixture
{
};

TEST_F(InUse, AnArchiveIsInUseWhileAnotherProgramHasItOpen)
{
    db.close();
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path()));
    Workstation other(QStringLiteral("apri"), path());
    ASSERT_EQ(other.answer(), QStringLiteral("aperto"));
    EXPECT_TRUE(Database::isFileInUseByOtherProcess(path()));
    EXPECT_EQ(other.close(), QStringLiteral("chiuso"));
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path())) << "the program still runs, the archive is closed";
}

TEST_F(InUse, AWorkstationOfAnotherComputerIsSeenByItsMark)
{
    // From here a program of another computer leaves no open file, only its record lock, which
    // the file server of the shared folder passes on.
    db.close();
    Workstation elsewhere(QStringLiteral("remoto"), path());
    ASSERT_EQ(elsewhere.answer(), QStringLiteral("aperto"));
    EXPECT_TRUE(Database::isFileInUseByOtherProcess(path()));
    EXPECT_EQ(elsewhere.close(), QStringLiteral("chiuso"));
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path()));
}

TEST_F(InUse, AProgramThatEndsAbruptlyLeavesNoMark)
{
    Workstation other(QStringLiteral("apri"), path());
    ASSERT_EQ(other.answer(), QStringLiteral("aperto"));
    other.kill();
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path()));
}

TEST_F(InUse, ThisProgramsOwnUseIsSeenByOthersNotByItself)
{
    // The fixture's archive is open here, by two connections.
    Database separate = Database::openSeparate(path());
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path())) << "this program's own use does not count";
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path())) << "and asking keeps the mark";
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso"));
    separate.close();
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso")) << "one connection still has it open";
    db.close();
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("libero"));
    db = Database::open(path());
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso"));
}

TEST_F(InUse, TheMarksFileStaysWhileAnyProgramHasTheArchiveOpenAndGoesWithTheLast)
{
    const QString markFile = path() + QStringLiteral("-lock");
    EXPECT_TRUE(QFileInfo::exists(markFile));
    Workstation other(QStringLiteral("apri"), path());
    ASSERT_EQ(other.answer(), QStringLiteral("aperto"));
    for (int i = 0; i < 5; ++i) {
        db.close();
        EXPECT_TRUE(QFileInfo::exists(markFile));
        EXPECT_TRUE(Database::isFileInUseByOtherProcess(path()));
        db = Database::open(path());
    }
    db.close();
    EXPECT_EQ(other.close(), QStringLiteral("chiuso"));
    EXPECT_FALSE(QFileInfo::exists(markFile)) << "the folder is left as it was";
    db = Database::open(path());
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso")) << "a new mark on a new file";
}

} // namespace
