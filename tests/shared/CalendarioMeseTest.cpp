/*
 * Checks the month grid: the button on which a month begins and the day number, or 0, that each
 * button shows. One test compares hand-written months, the other goes through the months of 2020
 * to 2030 and checks where the empty cells lie. Both index the array from giorni by button number,
 * starting at 1.
 */
#include "shared/CalendarioMese.h"

#include <gtest/gtest.h>

using vm::shared::CalendarioMese;

namespace {

struct MonthCase {
    int year;
    int month;
    int firstButton; // 0: no grid
    int lastButton;
};

TEST(CalendarioMese, WhereTheDaysOfAMonthFall)
{
    const MonthCase cases[] = {
        {2025, 6, 7, 36},  // begins on a Sunday: top right
        {2025, 12, 8, 38}, // begins on a Monday: the whole first row empty
        {2025, 3, 6, 36},  // a Saturday, 31 days
        {2024, 2, 4, 32},  // 29 days
        {2026, 2, 7, 34},  // 28 days
        {2025, 0, 0, 0},
        {2025, 13, 0, 0},
        {0, 5, 0, 0},
    };
    for (const MonthCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        const auto days = CalendarioMese::giorni(c.year, c.month);
        EXPECT_EQ(CalendarioMese::pulsanteDelPrimo(c.year, c.month), c.firstButton);
        for (int button = 1; button <= CalendarioMese::Pulsanti; ++button) {
            const bool inMonth = c.firstButton > 0 && button >= c.firstButton && button <= c.lastButton;
            // June 2025 starts on button 7, so button 7 shows 1 and button 36 shows 36 - 7 + 1 =
            // 30.
            EXPECT_EQ(days[size_t(button)], inMonth ? button - c.firstButton + 1 : 0) << "button " << button;
        }
    }
}

TEST(CalendarioMese, EmptyCellsLieBelowTwentyBeforeTheFirstAndAboveAfterTheLast)
{
    for (int year = 2020; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto days = CalendarioMese::giorni(year, month);
            const int first = CalendarioMese::pulsanteDelPrimo(year, month);
            // A Tuesday gives 2 and a Monday 8, not 1.
            EXPECT_GE(first, 2);
            for (int button = 1; button <= CalendarioMese::Pulsanti; ++button) {
                if (days[size_t(button)] == 0) {
                    // The last day falls on button 29 or later, so button 20 lies inside every
                    // month and separates leading from trailing empty cells.
                    EXPECT_EQ(button < 20, button < first) << month << "/" << year << " button " << button;
                }
            }
        }
    }
    EXPECT_TRUE(CalendarioMese::domenica(7));
    EXPECT_TRUE(CalendarioMese::domenica(42));
    EXPECT_FALSE(CalendarioMese::domenica(8));
}

} // namespace
