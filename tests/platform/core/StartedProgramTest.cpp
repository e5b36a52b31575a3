/*
 * Tests a handle on a started program: its working folder, its arguments, whether it still runs,
 * and what happens when the handle goes first. The tests start small system tools and run the
 * event loop while they wait, because Qt reports the end of a process through events.
 */
#include "core/StartedProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::core::StartedProgram;

namespace {

// Runs pending events until the program has ended, for at most ten seconds.
bool awaitEnd(const StartedProgram &program)
{
    QElapsedTimer clock;
    clock.start();
    while (program.running() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks the program again instead of the clock, so one that ends just at the limit still counts
    // as ended.
    return !program.running();
}

TEST(StartedProgram, RunsInItsFolderWithItsArgumentsTakenLiterally)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A shell would split this at the semicolon and expand the parentheses. The name is relative,
    // so the file also shows which folder the program ran in.
    const auto program = StartedProgram::start(QStringLiteral("/usr/bin/touch"), {QStringLiteral("a;b $(x)")}, folder.path());
    ASSERT_TRUE(program);
    EXPECT_TRUE(awaitEnd(*program));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a;b $(x)")});
}

TEST(StartedProgram, TellsWhetherItStillRunsAndWhenItCouldNotStart)
{
    const auto program = StartedProgram::start(QStringLiteral("/usr/bin/sleep"), {QStringLiteral("0.3")}, QDir::tempPath());
    ASSERT_TRUE(program);
    // The sleep of 0.3 seconds leaves time to see it running before it ends.
    EXPECT_TRUE(program->running());
    EXPECT_TRUE(awaitEnd(*program));

    EXPECT_FALSE(StartedProgram::start(QStringLiteral("/nonexistent/WebService.exe"), {}, QDir::tempPath()));
    EXPECT_FALSE(StartedProgram::start(QString(), {}, QDir::tempPath()));
}

TEST(StartedProgram, ARunningProgramOutlivesItsHandle)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Passed after the script text, so sh sees it as $0 and no quoting of the path is needed.
    const QString marker = QDir(folder.path()).filePath(QStringLiteral("fatto"));
    {
        // The handle goes at once; the program still ends its work.
        const auto program = StartedProgram::start(QStringLiteral("/usr/bin/sh"),
                                                   {QStringLiteral("-c"), QStringLiteral("sleep 0.2; touch \"$0\""), marker},
                                                   folder.path());
        ASSERT_TRUE(program);
    }
    // Its end is still collected, and nothing of it stays behind.
    QElapsedTimer clock;
    clock.start();
    // Counts the process objects still owned by the application, at any depth.
    const auto left = [] { return QCoreApplication::instance()->findChildren<QProcess *>().size(); };
    // The marker appears shortly before the shell exits, so waiting for the file alone would be
    // too early to count leftovers.
    while ((!QFileInfo::exists(marker) || left() > 0) && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents leaves deferred deletions undelivered when no event loop is running, so
        // without this an object released by deleteLater would stay and the count never reach
        // zero.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_EQ(left(), 0);
}

} // namespace
