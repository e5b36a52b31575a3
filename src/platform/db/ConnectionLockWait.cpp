// How a statement waits for a lock that another workstation holds, before it fails with 3260 and
// the shared error routine takes over with its busy notice and its retries.
//
// Measured with bench_busy (4 workstations saving one row per transaction as fast as they can, 2
// reading lists): SQLite's own wait of 50 ms, which tries the lock again after sleeps growing to
// 100 ms, failed a large share of saves and reads with 3260. A wait of 500 ms that tries the lock
// every half millisecond, and a workstation that leaves a moment between a commit and its next
// write, let ordinary locks pass unnoticed.

#include "db/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace vm::db {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// The moments between two other workstations' commits are a few milliseconds long.
constexpr microseconds kPollInterval{500};
// After a statement failed for a lock, and until one succeeds, the error routine's retries each
// wait only this long, so that its bound on a long lock (99 retries, 0.03 s apart) stays what it was.
constexpr milliseconds kRetryWait{50};
constexpr milliseconds kRetryWindow{1000};
// A workstation that writes again the moment it has committed would take the lock back before any
// other, which tries it only every kPollInterval.
constexpr microseconds kYield{1000};

int onLockHeld(void *connection, int count)
{
    Connection &c = *static_cast<Connection *>(connection);
    const Clock::time_point now = Clock::now();
    if (count == 0)
        c.lockWaitStarted = now;
    const bool retrying = now - c.lastLockFailure < kRetryWindow;
    const microseconds limit = retrying ? std::min<microseconds>(kRetryWait, c.lockWait) : microseconds(c.lockWait);
    const auto waited = std::chrono::duration_cast<microseconds>(now - c.lockWaitStarted);
    if (waited >= limit)
        return 0;
    std::this_thread::sleep_for(std::min(kPollInterval, limit - waited));
    return 1;
}

} // namespace

const milliseconds Connection::kLockWait{500};

void Connection::installLockWait() { sqlite3_busy_handler(db, &onLockHeld, this); }

void Connection::noteLockFailure() { lastLockFailure = Clock::now(); }

int Connection::step(sqlite3_stmt *statement)
{
    const int rc = sqlite3_step(statement);
    // The lock came free: the next wait is a whole one again.
    if ((rc == SQLITE_ROW || rc == SQLITE_DONE) && lastLockFailure != Clock::time_point())
        lastLockFailure = Clock::time_point();
    return rc;
}

void Connection::noteCommit() { lastCommit = Clock::now(); }

void Connection::yieldAfterCommit() const
{
    const auto since = Clock::now() - lastCommit;
    if (since < kYield)
        std::this_thread::sleep_for(kYield - since);
}

} // namespace vm::db
