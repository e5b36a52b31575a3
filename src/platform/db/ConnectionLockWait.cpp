// How a statement waits for a lock that another workstation holds, before it fails with 3260 and
// the shared error routine takes over with its busy notice and its retries.
//
// Measured with bench_busy (4 workstations saving one row per transaction as fast as they can, 2
// reading lists): SQLite's own wait of 50 ms, which tries the lock again after sleeps growing to
// 100 ms, failed a large share of saves and reads with 3260. A wait of 500 ms that tries the lock
// every half millisecond, and a workstation that leaves a moment between a commit and its next
// write, let ordinary locks pass unnoticed.

#include "db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace vm::db {

// When a statement last failed for a lock on one archive file, for every connection of the
// process to it (0: not since the last write that went through).
struct FileLockState {
    std::atomic<std::chrono::steady_clock::rep> lastFailure{0};
};

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// The moments between two other workstations' commits are a few milliseconds long.
constexpr microseconds kPollInterval{500};
// After a statement failed for a lock on a file, and until a write to it goes through or a moment
// has passed without another failure, every statement on it (a retry of the error routine, on
// the same connection or a new one) waits only this long, so that the routine's bound on a long
// lock (99 retries, 0.03 s apart) stays what it was.
constexpr milliseconds kRetryWait{50};
constexpr milliseconds kRetryWindow{1000};
// A workstation that writes again the moment it has committed would take the lock back before any
// other, which tries it only every kPollInterval.
constexpr microseconds kYield{1000};

// The lock state of the file at `path`. It outlives the connections: a retry that opens a new
// one still knows of the failure just before it. One per archive file the process has opened.
std::shared_ptr<FileLockState> lockStateOf(const QString &path)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<FileLockState>> states;
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const std::lock_guard<std::mutex> guard(mutex);
    std::shared_ptr<FileLockState> &state = states[key];
    if (!state)
        state = std::make_shared<FileLockState>();
    return state;
}

Clock::time_point lastFailureOf(const Connection &c)
{
    return Clock::time_point(Clock::duration(c.fileLocks->lastFailure.load()));
}

int onLockHeld(void *connection, int count)
{
    Connection &c = *static_cast<Connection *>(connection);
    const Clock::time_point now = Clock::now();
    if (count == 0)
        c.lockWaitStarted = now;
    const bool retrying = now - lastFailureOf(c) < kRetryWindow;
    const microseconds limit = retrying ? std::min<microseconds>(kRetryWait, c.lockWait) : microseconds(c.lockWait);
    const auto waited = std::chrono::duration_cast<microseconds>(now - c.lockWaitStarted);
    if (waited >= limit)
        return 0;
    std::this_thread::sleep_for(std::min(kPollInterval, limit - waited));
    return 1;
}

} // namespace

const milliseconds Connection::kLockWait{500};

void Connection::installLockWait()
{
    fileLocks = lockStateOf(path);
    sqlite3_busy_handler(db, &onLockHeld, this);
}

void Connection::noteLockFailure()
{
    if (fileLocks)
        fileLocks->lastFailure = Clock::now().time_since_epoch().count();
}

int Connection::step(sqlite3_stmt *statement)
{
    const int rc = sqlite3_step(statement);
    // A write went through: the lock came free, and the next wait is a whole one again. A read
    // that goes through proves nothing (another workstation may hold the write lock), and the
    // short waits end by themselves a moment after the last failure.
    if ((rc == SQLITE_ROW || rc == SQLITE_DONE) && !sqlite3_stmt_readonly(statement) && fileLocks
        && fileLocks->lastFailure != 0)
        fileLocks->lastFailure = 0;
    if (rc != SQLITE_ROW)
        noteStatementEnd(statement);
    return rc;
}

void Connection::noteCommit()
{
    lastCommit = Clock::now();
    if (fileLocks)
        fileLocks->lastFailure = 0;
}

void Connection::yieldAfterCommit() const
{
    const auto since = Clock::now() - lastCommit;
    if (since < kYield)
        std::this_thread::sleep_for(kYield - since);
}

} // namespace vm::db
