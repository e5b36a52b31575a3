/*
 * Checks the Italian way of writing numbers, amounts, dates, months and weekdays, and of reading
 * most of them back. Numbers take a comma for decimals and a point between thousands, and are
 * rounded half away from zero on their decimal digits, not on the binary value. Parsing gives no
 * value for text it cannot take whole; month and weekday numbers out of range give an empty name.
 */
#include "core/ItalianFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using vm::DateTime;
using vm::core::ItalianFormat;

namespace {

TEST(ItalianFormat, FormatsNumbers)
{
    // Decimals and grouping are chosen apart: 1234,568 has three decimals and no point. At one
    // decimal 9999999999999.99 carries through all its digits and gains a group,
    // 10.000.000.000.000,0.
    const struct
    {
        double value;
        int decimals;
        bool thousands;
        const char *text;
    } cases[] = {
        {1234567.5, 2, true, "1.234.567,50"},
        {1234567.891, 2, true, "1.234.567,89"},
        {-3.456, 2, true, "-3,46"},
        {-3, 2, true, "-3,00"},
        {0.5, 2, true, "0,50"},
        {0, 2, true, "0,00"},
        {999.995, 2, true, "1.000,00"},   // carry into a new thousands group
        {2.675, 2, true, "2,68"},         // half up on 2.675 as printed, not on 2.67499999...
        {1.005, 2, true, "1,01"},
        {-2.5, 0, true, "-3"},            // half away from zero
        {-0.004, 2, true, "0,00"},        // no "-0,00"
        {1234.5, 0, false, "1235"},
        {1234.5678, 3, false, "1234,568"},
        {123456, 0, true, "123.456"},
        {1e15, 2, true, "1.000.000.000.000.000,00"},
        {0.1 + 0.2, 2, true, "0,30"},
        {0.45, 1, true, "0,5"},           // amounts in cents at fewer decimals: half up as shown
        {-0.05, 1, true, "-0,1"},
        {-0.04, 1, true, "0,0"},
        {0.5, 0, true, "1"},
        {-1234.56, 1, true, "-1.234,6"},
        {-0.01, 2, true, "-0,01"},
        {12.3, 4, false, "12,3000"},
        {9999999999999.99, 2, true, "9.999.999.999.999,99"},
        {9999999999999.99, 1, true, "10.000.000.000.000,0"},
        {10000000000000.01, 2, true, "10.000.000.000.000,01"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ItalianFormat::formatNumber(c.value, c.decimals, c.thousands), QString::fromUtf8(c.text))
            << c.value << " / " << c.decimals;
    }
    // Any amount in cents shows its own cents.
    std::uint64_t seed = 20261217;
    // The seed is fixed, so each run tries the same 20000 amounts and a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 51 bits, up to 2251799813685247, so the remainder can take every value
        // below 2000000000000000. Taking off half of that gives from -1000000000000000 to
        // 999999999999999 cents, and the division by 100 turns them into an amount.
        const double value = double(std::int64_t(seed >> 13) % 2000000000000000LL - 1000000000000000LL) / 100;
        // Qt's own text with the point turned into a comma is the reference. ASSERT stops at the
        // first wrong amount instead of reporting thousands.
        ASSERT_EQ(ItalianFormat::formatNumber(value, 2, false), QString::number(value, 'f', 2).replace(u'.', u',')) << value;
    }
    EXPECT_EQ(ItalianFormat::formatMoney(1234567.5), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(ItalianFormat::formatMoney(-3.456), QStringLiteral("-3,46"));
    EXPECT_TRUE(ItalianFormat::formatMoney(std::nan("")).isEmpty());
}

TEST(ItalianFormat, ParsesNumbers)
{
    // Points are dropped but must stand between digits and before the comma: 12.5 is 125, while
    // .5, 12., 1..2 and 1,234.5 give no value. Blanks are accepted around the number, not inside
    // it.
    const struct
    {
        const char16_t *text;
        std::optional<double> value;
    } cases[] = {
        {u"1.234,56", 1234.56},
        {u"1234,56", 1234.56},
        {u"-0,5", -0.5},
        {u" +3 ", 3.0},
        {u",5", 0.5},
        {u"12.5", 125.0}, // a point is never a decimal point
        {u"1.234.567", 1234567.0},
        {u"0", 0.0},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u",", std::nullopt},
        {u"1,2,3", std::nullopt},
        {u"1,234.5", std::nullopt},
        {u".5", std::nullopt},
        {u"12.", std::nullopt},
        {u"1..2", std::nullopt},
        {u"12 kg", std::nullopt},
        {u"1 234", std::nullopt},
        {u"abc", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ItalianFormat::parseNumber(text), c.value) << text.toStdString();
    }
}

TEST(ItalianFormat, FormatsAndParsesDates)
{
    const DateTime day = DateTime::fromDate(2024, 3, 5);
    EXPECT_EQ(ItalianFormat::formatDate(day), QStringLiteral("05/03/2024"));
    EXPECT_EQ(ItalianFormat::parseDate(u"05/03/2024"), day);
    EXPECT_EQ(ItalianFormat::parseDate(u" 5/3/2024 "), day);
    EXPECT_EQ(ItalianFormat::parseDate(u"29/02/2024"), DateTime::fromDate(2024, 2, 29));
    // Day and month may have one digit, as in 5/3/2024, but not three, and the year needs four.
    // The calendar counts too: 29/02 passes in 2024 and fails in 2023.
    for (const char16_t *bad : {u"29/02/2023", u"31/04/2024", u"05/03/24", u"05-03-2024", u"005/03/2024",
                                u"05/03/2024 10:00", u""})
        EXPECT_FALSE(ItalianFormat::parseDate(QStringView(bad)).has_value()) << QString::fromUtf16(bad).toStdString();
}

TEST(ItalianFormat, MonthNamesRoundTripAndWeekdays)
{
    EXPECT_EQ(ItalianFormat::monthName(1), QStringLiteral("Gennaio"));
    EXPECT_EQ(ItalianFormat::monthName(12), QStringLiteral("Dicembre"));
    for (int m = 1; m <= 12; ++m) {
        const QString name = ItalianFormat::monthName(m);
        EXPECT_EQ(ItalianFormat::monthNumber(name), m);
        EXPECT_EQ(ItalianFormat::monthNumber(name.toUpper()), m);
        EXPECT_EQ(ItalianFormat::monthNumber(name.toLower()), m);
    }
    EXPECT_TRUE(ItalianFormat::monthName(0).isEmpty());
    EXPECT_TRUE(ItalianFormat::monthName(13).isEmpty());
    // Case is ignored but nothing else: a blank in front or a shortened name gives 0, which is no
    // month.
    EXPECT_EQ(ItalianFormat::monthNumber(u" marzo"), 0);
    EXPECT_EQ(ItalianFormat::monthNumber(u"Mar"), 0);

    // 1 January 2024 was a Monday, 7 January a Sunday.
    EXPECT_EQ(ItalianFormat::weekdayName(DateTime::fromDate(2024, 1, 1)), QStringLiteral("Lunedì"));
    EXPECT_EQ(ItalianFormat::weekdayName(DateTime::fromDate(2024, 1, 3)), QStringLiteral("Mercoledì"));
    EXPECT_EQ(ItalianFormat::weekdayName(DateTime::fromDate(2024, 1, 7)), QStringLiteral("Domenica"));
    EXPECT_TRUE(ItalianFormat::weekdayName(8).isEmpty());
}

} // namespace
