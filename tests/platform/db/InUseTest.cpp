// Whether another program has an archive open, on this computer or on another one that shares the
// folder: the backup, the restore and the compaction refuse to work on an archive in use.
#include "ArchiveFixture.h"

#include "support/QtPrinters.h"
#include "support/Workstation.h"

#include "db/ArchiveFile.h"
#include "db/UseLock.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cstdio>

using namespace vm::db;

namespace {

// The tests drive other processes through Workstation. The commands "apri" and "remoto" keep the
// archive open until close or kill, and answer "aperto" once they have it; "prova" and "tabelle"
// are run to their end and give back one answer.
class InUse : public ArchiveFixture
{
};

TEST_F(InUse, AnArchiveIsInUseWhileAnotherProgramHasItOpen)
{
    // Closed here first, so that the other program is the one user left and the answers depend on
    // it alone.
    db.close();
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path()));
    Workstation other(QStringLiteral("apri"), path());
    // Waiting for the answer matters: before "aperto" the other process may not have opened the
    // archive yet, and the next check would be a race.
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
    // The process ends with no chance to close the archive or tidy up. The fixture's own
    // connection stays open meanwhile, which does not disturb the check, as a program's own use is
    // not counted.
    other.kill();
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path()));
}

TEST_F(InUse, ThisProgramsOwnUseIsSeenByOthersNotByItself)
{
    // The fixture's archive is open here, by two connections.
    Database separate = Database::openSeparate(path());
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path())) << "this program's own use does not count";
    EXPECT_FALSE(Database::isFileInUseByOtherProcess(path())) << "and asking keeps the mark";
    // Run in another process, so here it is this program's mark that is seen. It comes after the
    // two questions above, and would answer "libero" if asking had dropped the mark.
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso"));
    separate.close();
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso")) << "one connection still has it open";
    // The mark belongs to the program, not to a connection: closing the first of two leaves it,
    // closing the last takes it away.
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
    // This program leaves and comes back five times while the other stays. If a close here deleted
    // the file, the other's mark would go with it and a newcomer would lock a different file.
    for (int i = 0; i < 5; ++i) {
        db.close();
        EXPECT_TRUE(QFileInfo::exists(markFile));
        EXPECT_TRUE(Database::isFileInUseByOtherProcess(path()));
        db = Database::open(path());
    }
    // The order makes the other program the last to leave, so the removal of the file falls to it.
    db.close();
    EXPECT_EQ(other.close(), QStringLiteral("chiuso"));
    EXPECT_FALSE(QFileInfo::exists(markFile)) << "the folder is left as it was";
    db = Database::open(path());
    EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso")) << "a new mark on a new file";
}

TEST_F(InUse, TheMarksFileIsNeverReachedThroughALink)
{
    // A link put at the mark's place, to a file that is not there and to one that is.
    db.close();
    // The link's target does not exist. Opening the link's name with leave to create would make
    // that file, which is how following the link would show.
    const QString missing = path(QStringLiteral("altrove"));
    ASSERT_TRUE(QFile::link(missing, path() + QStringLiteral("-lock")));
    db = Database::open(path());
    EXPECT_FALSE(QFileInfo::exists(missing)) << "no file made through the link";
    db.close();
    // Opening for shared use goes ahead in spite of the link, but holding the archive alone is
    // refused, even with no one using it.
    EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse) << "nor held through it";
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Removes the link itself, not its target. It has to go first, because QFile::link does not
    // replace a name already there.
    QFile::remove(path() + QStringLiteral("-lock"));
    const QString other = path(QStringLiteral("altro.txt"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dati di un altro");
    f.close();
    ASSERT_TRUE(QFile::link(other, path() + QStringLiteral("-lock")));
    db = Database::open(path());
    db.close();
    EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse);
    // The same QFile is opened again for reading. Unchanged contents show that the target was
    // neither emptied nor written to.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dati di un altro"));
    EXPECT_TRUE(QFileInfo(path() + QStringLiteral("-lock")).isSymLink()) << "the link is left as it was";
}

TEST_F(InUse, AnArchiveHeldForOneProgramAloneOpensNowhereElseUntilItIsReleased)
{
    db.close();
    {
        // Held until the block ends, where the destructor releases it; the checks after the block
        // rely on that.
        const ArchiveFile::Exclusive hold(path());
        // The blank after the number makes the match cover the whole number, not just its first
        // digits.
        EXPECT_TRUE(Workstation::run(QStringLiteral("tabelle"), path()).startsWith(QStringLiteral("errore 3051 "))) << "another workstation";
        EXPECT_EQ(Workstation::run(QStringLiteral("prova"), path()), QStringLiteral("in uso"));
        // Being the holder gives this program no way in either: a shared connection, a separate
        // one and a second hold are all refused.
        EXPECT_EQ(errorOf([&] { Database::open(path()); }), err::FileInUse) << "a window of this program";
        EXPECT_EQ(errorOf([&] { Database::openSeparate(path()); }), err::FileInUse);
        EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive again(path()); }), err::FileInUse);
    }
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral("-lock"))) << "the folder is left as it was";
    EXPECT_FALSE(Workstation::run(QStringLiteral("tabelle"), path()).startsWith(QStringLiteral("errore")));
    db = Database::open(path());
}

TEST_F(InUse, AnArchiveOpenAnywhereIsNotHeld)
{
    // Unlike isFileInUseByOtherProcess, taking the archive alone does count this program's own
    // connections.
    EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse) << "a connection of this program";
    db.close();
    for (const char *command : {"apri", "remoto"}) {
        Workstation other(QString::fromLatin1(command), path());
        ASSERT_EQ(other.answer(), QStringLiteral("aperto")) << command;
        EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse) << command;
        EXPECT_EQ(other.close(), QStringLiteral("chiuso"));
        // errorOf gives 0 when nothing is thrown. The hold is a local of the lambda, so it is
        // released at once and the next round starts with the archive free.
        EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), 0) << command << ", closed";
    }
    EXPECT_FALSE(Workstation::run(QStringLiteral("tabelle"), path()).startsWith(QStringLiteral("errore")));
}

// The mark's file deleted, or replaced by another file, while a workstation has the archive open
// (one of another computer, seen by its locks alone, and a program of this one): a restore or a
// compaction does not take the archive as free and replace it under that workstation.
TEST_F(InUse, AWorkstationWhoseMarksFileWentStillHoldsTheArchive)
{
    db.close();
    const QString mark = UseLock::fileFor(path());
    const struct {
        const char *nome;
        // An ASSERT inside these lambdas returns from the lambda alone; the test goes on and
        // records the failure.
        std::function<void()> cambio;
    } cambi[] = {
        {"mark deleted", [&] { ASSERT_TRUE(QFile::remove(mark)); }},
        {"mark replaced by another file",
         [&] {
             const QString altro = path(QStringLiteral("altro-lock"));
             QFile f(altro);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             // On POSIX systems rename puts the new file in place of an existing one, where
             // QFile::rename would refuse. The name then leads to a file without the locks, while
             // the workstation still holds the old one.
             ASSERT_EQ(std::rename(QFile::encodeName(altro).constData(), QFile::encodeName(mark).constData()), 0);
         }},
    };
    for (const char *postazione : {"remoto", "apri"}) {
        for (const auto &c : cambi) {
            // Two kinds of workstation times two changes give four rounds; the trace names the one
            // that failed.
            SCOPED_TRACE(std::string(postazione) + ", " + c.nome);
            Workstation altrove(QString::fromLatin1(postazione), path());
            ASSERT_EQ(altrove.answer(), QStringLiteral("aperto"));
            // The starting point: refused while the mark is in place. The attempt must also leave
            // the workstation's hold whole, since the checks below still count on it.
            ASSERT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse) << "seen while its mark is there";

            c.cambio();
            // By the locks alone, as a workstation of another computer is seen.
            EXPECT_TRUE(UseLock::heldElsewhere(path())) << "the workstation still has the archive open";
            // Asked at both levels, the lock by itself and the whole hold on the archive, as
            // either could be fooled by the missing mark.
            EXPECT_EQ(errorOf([&] { UseLock::takeExclusive(path()); }), err::FileInUse);
            EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse)
                << "a restore would replace the archive under the workstation";
            EXPECT_EQ(altrove.close(), QStringLiteral("chiuso"));
            // Clears whatever the change left at the mark's name, so the next round starts afresh.
            // The result is not checked, because the file may already be gone.
            QFile::remove(mark);
            EXPECT_FALSE(UseLock::heldElsewhere(path())) << "closed: nobody holds it";
            EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), 0);
        }
    }
}

} // namespace
