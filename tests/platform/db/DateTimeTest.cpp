/*
 * Checks the DateTime type from text to storage: the forms parse accepts, the arithmetic on day
 * numbers and serials, and the way dates behave in a table. Parsed dates are compared through
 * toText, so reading and writing are tested together. The last test writes dates through a
 * Recordset, reads them back in the same order and then selects them by day in SQL.
 */
#include "ArchiveFixture.h"

#include "db/DateTime.h"

#include "support/CaseNames.h"

#include <ostream>

using namespace vm::db;
using vm::DateTime;

namespace {

struct ParseCase {
    const char *text;
    const char *expected; // as toText gives it, "" when no date
};

// Must stay in the namespace of ParseCase for GoogleTest to find it and print the case in readable
// form.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" -> \"" << c.expected << '"';
}

class DateParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(DateParse, ReadsTheProgramsDateForms)
{
    const ParseCase c = GetParam();
    const auto d = DateTime::parse(QString::fromUtf8(c.text));
    // A text that is no date gives an empty string here, which is what the cases expect of it; Qt
    // treats null and empty strings as equal.
    EXPECT_EQ(d ? d->toText() : QString(), QString::fromUtf8(c.expected)) << c.text;
}

// The day comes first, so 1/2/2025 is the first of February. Two-digit years turn at 30: 29 is
// 2029, 30 is 1930. A day the month does not have is refused, not carried into the next month.
INSTANTIATE_TEST_SUITE_P(Cases, DateParse,
                         ::testing::Values(ParseCase{"31/12/2024", "31/12/2024"}, ParseCase{"1/2/2025", "01/02/2025"},
                                           ParseCase{"01/01/29", "01/01/2029"}, ParseCase{"01/01/30", "01/01/1930"},
                                           ParseCase{"5-6-99", "05/06/1999"}, ParseCase{"29/02/2024", "29/02/2024"},
                                           ParseCase{"29/02/2023", ""}, ParseCase{"32/01/2024", ""}, ParseCase{"12/2024", ""},
                                           ParseCase{"31/12/2024 10:30", "31/12/2024 10:30:00"}, ParseCase{"14:05", "14:05:00"},
                                           ParseCase{"25:00", ""}, ParseCase{"abc", ""}, ParseCase{"", ""}),
                         [](const auto &entry) { return vm::test::caseName(entry.param.text); });

TEST(DateTimeValues, DayArithmeticAndTheDayZeroOfTimes)
{
    const DateTime d = DateTime::fromDate(2024, 12, 31);
    // The days since 30/12/1899, the day 0 on which times without a date are placed.
    EXPECT_EQ(d.dayNumber(), 45657);
    EXPECT_EQ(d.addDays(1).toDateText(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(DateTime::fromDate(5, 3, 7).toDateText(), QStringLiteral("07/03/0005"));
    EXPECT_EQ(DateTime::fromDate(1899, 12, 30).toDateText(), QStringLiteral("30/12/1899"));
    // 2024 is a leap year, so the 29th of February lies between.
    EXPECT_EQ(DateTime::fromDate(2024, 2, 28).daysTo(DateTime::fromDate(2024, 3, 1)), 2);
    const DateTime t = DateTime::fromTime(10, 30);
    EXPECT_TRUE(t.isTimeOnly());
    EXPECT_EQ(t.toQDate(), QDate(1899, 12, 30));
    EXPECT_EQ(t.toText(), QStringLiteral("10:30:00"));
    // The fraction is the part of the day gone by: 0.75 of 24 hours is 18:00.
    EXPECT_EQ(DateTime::fromSerial(45657.75).toText(), QStringLiteral("31/12/2024 18:00:00"));
    // The serial is a fraction of a day, and going through it must not lose the last second.
    EXPECT_EQ(DateTime::fromSerial(DateTime::fromDateTime(2024, 1, 1, 23, 59, 59).serial()).toText(), QStringLiteral("01/01/2024 23:59:59"));
    // Before day 0 the fraction still counts forward from midnight: -1 is 29/12/1899 and 0.25 is
    // 06:00, not 18:00 of the 28th.
    EXPECT_EQ(DateTime::fromSerial(-1.25).toQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // That day was a Tuesday, so the week counts from Monday as 1.
    EXPECT_EQ(d.dayOfWeek(), 2);
}

class StoredDates : public ArchiveFixture
{
};

TEST_F(StoredDates, RoundTripAndCompareByDayInSql)
{
    makeTable(QStringLiteral("Movimenti"), {of(QStringLiteral("Dal"), FieldType::Date), of(QStringLiteral("Ora"), FieldType::Date)});
    const DateTime values[] = {DateTime::fromDate(2024, 12, 31), DateTime::fromDate(1930, 1, 1), DateTime::fromDate(2029, 12, 31),
                               DateTime::fromDateTime(2025, 5, 8, 23, 59, 59)};
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Movimenti"));
    for (const DateTime &v : values) {
        rs.addNew();
        rs.setValue(QStringLiteral("Dal"), v);
        rs.setValue(QStringLiteral("Ora"), DateTime::fromTime(7, 45));
        rs.update();
    }
    // Ordered by Indice to return the rows as written, since the loop walks them in step with
    // values.
    Recordset back = db.openRecordset(QStringLiteral("SELECT Dal, Ora FROM Movimenti ORDER BY Indice"));
    for (const DateTime &v : values) {
        EXPECT_EQ(back[QStringLiteral("Dal")].kind(), Value::Kind::Date);
        EXPECT_EQ(back[QStringLiteral("Dal")].toDate(), v);
        EXPECT_EQ(back[QStringLiteral("Ora")].toDate().toText(), QStringLiteral("07:45:00"));
        back.moveNext();
    }
    const DateTime day = DateTime::fromDate(2024, 12, 31);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Movimenti WHERE Dal = ?"), {day}).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Movimenti WHERE Dal = datevalue('31/12/2024')")).toLong(), 1);
    // Two rows follow that day, 31/12/2029 and 08/05/2025.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Movimenti WHERE Dal > ?"), {day}).toLong(), 2);
    // int() drops the time; compared whole, the row at 23:59:59 would not equal its own date.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Movimenti WHERE int(Dal) = ?"), {DateTime::fromDate(2025, 5, 8)}).toLong(), 1);
}

} // namespace
