/*
 * Checks that a FixedClock sets what Clock returns while it is in scope and then brings back what
 * was there before, and that Clock without one follows the system time.
 */
#include "core/Clock.h"
#include "core/FixedClock.h"

#include <QDateTime>

#include <gtest/gtest.h>

using vm::DateTime;
using vm::core::Clock;
using vm::core::FixedClock;

namespace {

TEST(Clock, FixedClockHoldsNowAndTodayAndRestoresWhatWasThere)
{
    const DateTime outer = DateTime::fromDateTime(2024, 8, 14, 23, 59, 58);
    const DateTime inner = DateTime::fromDateTime(2025, 1, 1, 0, 0, 1);
    {
        const FixedClock fixedOuter(outer);
        EXPECT_EQ(Clock::now(), outer);
        EXPECT_EQ(Clock::today(), DateTime::fromDate(2024, 8, 14));
        {
            const FixedClock fixedInner(inner);
            EXPECT_EQ(Clock::now(), inner);
        }
        EXPECT_EQ(Clock::now(), outer);
    }
    EXPECT_FALSE(Clock::fixed().has_value());
}

TEST(Clock, FollowsTheSystemClockToTheSecond)
{
    // A second of slack on each side, and the lower bound cut to its whole second, since Clock is
    // held only to the second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const DateTime now = Clock::now();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_GE(now, DateTime::fromQDateTime(before.addMSecs(-before.time().msec())));
    EXPECT_LE(now, DateTime::fromQDateTime(after));
    EXPECT_FALSE(now.isTimeOnly());
}

} // namespace
