/*
 * Checks the strip of days drawn around a chosen period, and the half-day colouring of one room's
 * bookings on it. CalendarStripLayout::compute turns a period and a width into dated day
 * positions, a period bar, month bands and day colours. CalendarStripFill works in two steps: read
 * takes a room's lines from the archive for a window of days, and compute turns such lines into
 * captions and colours per half day. Both count days from inizio, index 0, while the first day
 * shown is index 1.
 */
#include "OccupancyTestArchive.h"

#include "frontdesk/CalendarStripFill.h"
#include "frontdesk/CalendarStripLayout.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace vm::frontdesk;
using occupancytest::date;

namespace {

// A strip 15 400 twips wide has N = 33 day positions.
constexpr double kWidth = 15400;

// Takes arrival and departure as dd/mm/yyyy text, so the case tables read like the dates on the
// strip.
OccupancyPeriod period(const char *dal, const char *al)
{
    return {date(QString::fromUtf8(dal)), date(QString::fromUtf8(al))};
}

struct WindowCase {
    const char *what;
    const char *dal;
    const char *al;
    const char *inizio;
    bool startClipped;
    bool endClipped;
    int barFirstDay; // the day index the bar starts on
    double barWidth;
};

TEST(CalendarStripLayout, WindowOfDaysAndPeriodBar)
{
    // The days left over around the period are split on both sides, with an odd one going after
    // the departure. For one night from 10 May, index 0 is 24 April, the arrival is index 16 and
    // the departure index 17, leaving 15 shown days on each side. For two nights the arrival is
    // index 15, leaving 14 before and 15 after.
    const WindowCase cases[] = {
        {"one night", "10/05/2026", "11/05/2026", "24/04/2026", false, false, 16, 490},
        {"two nights, odd spare", "10/05/2026", "12/05/2026", "25/04/2026", false, false, 15, 980},
        {"exactly N nights", "10/05/2026", "12/06/2026", "10/05/2026", true, true, 1, 260 + 31 * 490 + 260},
        {"longer than the strip", "10/05/2026", "13/06/2026", "10/05/2026", true, true, 1, 260 + 31 * 490 + 260},
    };
    for (const WindowCase &c : cases) {
        const CalendarStripLayout s = CalendarStripLayout::compute(period(c.dal, c.al), kWidth, RoomBoardStyle::PorteModerne);
        EXPECT_EQ(s.giorni, 33) << c.what;
        EXPECT_EQ(s.inizio, date(QString::fromUtf8(c.inizio))) << c.what;
        EXPECT_EQ(s.fine, s.inizio.addDays(33)) << c.what;
        EXPECT_EQ(s.startClipped, c.startClipped) << c.what;
        EXPECT_EQ(s.endClipped, c.endClipped) << c.what;
        // An unclipped bar starts 260 into its arrival day and ends 260 into the departure day, so
        // one night is 490 wide, the distance between two days. A clipped bar starts at the left
        // edge of index 1 instead. With 33 nights it runs from there to 520 past the left of index
        // 32, which is 31 * 490 + 520 = 15710.
        const double expectedLeft = s.days[size_t(c.barFirstDay)].left + (c.startClipped ? 0 : 260);
        EXPECT_DOUBLE_EQ(s.barLeft, expectedLeft) << c.what;
        EXPECT_DOUBLE_EQ(s.barWidth, c.barWidth) << c.what;
    }
    const CalendarStripLayout s = CalendarStripLayout::compute(period("10/05/2026", "11/05/2026"), kWidth,
                                                               RoomBoardStyle::PorteModerne);
    // 15 days before the first night and 15 after the departure day; the row centred on the toolbar.
    EXPECT_EQ(s.days[1].date, date(QStringLiteral("25/04/2026")));
    // Index 32 is the last day shown: 24 April plus 32 days is 26 May.
    EXPECT_EQ(s.days[32].date, date(QStringLiteral("26/05/2026")));
    // With this width the value is (15400 - 200 - 15680) / 2 = -240, so the row may begin left of
    // zero.
    EXPECT_DOUBLE_EQ(s.x0, (kWidth - 200 - 32 * 490) / 2);
    EXPECT_DOUBLE_EQ(s.days[2].left - s.days[1].left, 490);
    EXPECT_DOUBLE_EQ(s.baseLeft, s.days[1].left);
    EXPECT_DOUBLE_EQ(s.baseWidth, 31 * 490 + 520 - 30);
}

TEST(CalendarStripLayout, MonthBands)
{
    CalendarStripLayout s = CalendarStripLayout::compute(period("10/05/2026", "11/05/2026"), kWidth, RoomBoardStyle::PorteModerne);
    ASSERT_EQ(s.months.size(), 2u);
    EXPECT_EQ(s.months[0].text, QStringLiteral("APRILE")); // 25..30 April
    // Index 1 is 25 April, so six April days are shown and the band is 2940 wide. May has the
    // other 26 days, less a gap of 30 that also shifts its left edge.
    EXPECT_DOUBLE_EQ(s.months[0].width, 6 * 490);
    EXPECT_DOUBLE_EQ(s.months[0].left, s.x0);
    EXPECT_EQ(s.months[1].text, QStringLiteral("MAGGIO")); // to the last shown day, mid-month
    EXPECT_DOUBLE_EQ(s.months[1].width, 26 * 490 - 30);
    EXPECT_DOUBLE_EQ(s.months[1].left, s.x0 + 6 * 490 + 30);

    // A band of one or two days has no name; the names given win over the built-in ones.
    CalendarStripLayout::MonthNames names;
    // The names are indexed by month number, so 5 is May. The given text is still put in capitals,
    // "Mag." becoming "MAG.".
    names[5] = QStringLiteral("Mag.");
    // Moving the period moves the window with it. An arrival on 15 May puts 30 April at index 1,
    // one April day; 14 May gives two days, still without a name; 13 May gives three, and the name
    // appears.
    s = CalendarStripLayout::compute(period("15/05/2026", "16/05/2026"), kWidth, RoomBoardStyle::PorteModerne, names);
    EXPECT_EQ(s.months[0].text, QString());
    EXPECT_DOUBLE_EQ(s.months[0].width, 490);
    EXPECT_EQ(s.months[1].text, QStringLiteral("MAG."));
    s = CalendarStripLayout::compute(period("14/05/2026", "15/05/2026"), kWidth, RoomBoardStyle::PorteModerne);
    EXPECT_DOUBLE_EQ(s.months[0].width, 980);
    EXPECT_EQ(s.months[0].text, QString());
    s = CalendarStripLayout::compute(period("13/05/2026", "14/05/2026"), kWidth, RoomBoardStyle::PorteModerne);
    EXPECT_EQ(s.months[0].text, QStringLiteral("APRILE"));
}

TEST(CalendarStripLayout, DayColours)
{
    // 1 January 2026 is a Thursday, the 3rd a Saturday, the 4th a Sunday; February is even.
    const auto colourOf = [](RoomBoardStyle style, const char *day) {
        // The window for this period runs from 25 December to 26 January, so the January days
        // asked for below are on the strip and indexOf has a position to give.
        const CalendarStripLayout s = CalendarStripLayout::compute(period("10/01/2026", "11/01/2026"), kWidth, style);
        return s.days[size_t(s.indexOf(date(QString::fromUtf8(day))))].colour;
    };
    EXPECT_EQ(colourOf(RoomBoardStyle::PorteModerne, "01/01/2026"), boardRgb(192, 194, 205));
    EXPECT_EQ(colourOf(RoomBoardStyle::PorteClassiche, "01/01/2026"), boardRgb(216, 214, 135));
    EXPECT_EQ(colourOf(RoomBoardStyle::Simboli, "03/01/2026"), boardRgb(128, 128, 255));
    EXPECT_EQ(colourOf(RoomBoardStyle::PorteClassiche, "04/01/2026"), boardRgb(96, 92, 235));
    const CalendarStripLayout feb = CalendarStripLayout::compute(period("10/02/2026", "11/02/2026"), kWidth,
                                                                 RoomBoardStyle::PorteClassiche);
    // 10 February is a Tuesday. In the same style a January weekday has another colour, (216, 214,
    // 135), so the shade of weekdays changes with the month.
    EXPECT_EQ(feb.days[size_t(feb.indexOf(date(QStringLiteral("10/02/2026"))))].colour, boardRgb(236, 235, 198));
}

// Half days of a strip whose day 0 is 01/05/2026 and whose N is 33.
class CalendarStripFillTest : public ::testing::Test
{
protected:
    CalendarStripFill fill(std::vector<CalendarStripFill::Line> lines)
    {
        return CalendarStripFill::compute(inizio, 33, lines, RoomBoardStyle::PorteModerne);
    }
    static CalendarStripFill::Line line(const char *dal, const char *al, bool arrived = false)
    {
        return {date(QString::fromUtf8(dal)), date(QString::fromUtf8(al)), arrived};
    }
    // Writes each day as [pm|am], in that order because a departure marks the pm half of its day
    // and an arrival the am half. A one-night stay from index 9 to index 10 therefore reads
    // [|>][>|].
    QString halves(const CalendarStripFill &f, int from, int to) const
    {
        QString text;
        for (int k = from; k <= to; ++k)
            text += QLatin1Char('[') + f.pm[size_t(k)].caption + QLatin1Char('|') + f.am[size_t(k)].caption + QLatin1Char(']');
        return text;
    }
    // Index k is day k + 1 of May, so 10 May is index 9.
    const vm::DateTime inizio = date(QStringLiteral("01/05/2026"));
    const int first = CalendarStripFill::FirstBookingColour;
    const int second = CalendarStripFill::SecondBookingColour;
    const int free = CalendarStripFill::freeColour(RoomBoardStyle::PorteModerne);
};

TEST_F(CalendarStripFillTest, OneNightAndBackToBack)
{
    CalendarStripFill f = fill({line("10/05/2026", "11/05/2026")});
    // The ">" marks the arrival and departure halves, and the halves between them carry a dot.
    EXPECT_EQ(halves(f, 8, 11), QStringLiteral("[|][|>][>|][|]"));
    EXPECT_EQ(f.am[9].colour, first);
    EXPECT_EQ(f.pm[10].colour, first);
    EXPECT_EQ(f.am[10].colour, free);

    f = fill({line("08/05/2026", "10/05/2026"), line("10/05/2026", "12/05/2026"), line("12/05/2026", "13/05/2026")});
    // On 10 May, index 9, one booking leaves and the next arrives, so its two halves belong to
    // different bookings. The two colours alternate to keep such neighbours apart.
    EXPECT_EQ(halves(f, 7, 12), QStringLiteral("[|>][.|.][>|>][.|.][>|>][>|]"));
    EXPECT_EQ(f.pm[9].colour, first);
    EXPECT_EQ(f.am[9].colour, second);
    EXPECT_EQ(f.am[11].colour, first); // the third booking takes the first colour again
}

TEST_F(CalendarStripFillTest, BookingsRunningPastEitherEnd)
{
    // Day 0 (30 April) is not shown; the booking runs on past the last shown day (index 32).
    const CalendarStripFill f = fill({line("20/04/2026", "03/05/2026"), line("30/05/2026", "10/06/2026", true)});
    // The half is coloured because the booking covers it, but it has no caption. Index 33, one
    // past the last day shown, is treated the same way, so the arrays must reach that far.
    EXPECT_EQ(f.am[0].caption, QString());
    EXPECT_EQ(f.am[0].colour, first);
    EXPECT_EQ(halves(f, 1, 3), QStringLiteral("[.|.][>|][|]"));
    EXPECT_EQ(halves(f, 29, 33), QStringLiteral("[|>][.|.][.|.][.|.][|]"));
    EXPECT_EQ(f.pm[33].colour, second);
    // The flag passed for the second line makes its captions bold. The first line was entered
    // without it.
    EXPECT_TRUE(f.am[31].bold);
    EXPECT_FALSE(f.pm[1].bold);
}

TEST_F(CalendarStripFillTest, ReadsOpenLinesOfTheRoomWithTheirArrivals)
{
    // The directory is declared before the archive, so it is removed only after the archive inside
    // it has been destroyed.
    QTemporaryDir dir;
    occupancytest::OccupancyTestArchive a(dir.filePath(QStringLiteral("A.mdb")));
    // The apostrophe checks that a room name reaches the query unharmed.
    const QString room = QStringLiteral("L'Aquila");
    const auto arrived = a.prenotazione();
    a.riga(arrived, room, QStringLiteral("12/05/2026"), QStringLiteral("14/05/2026"));
    a.ospite(arrived, room, QStringLiteral("Rossi"), 1);
    const auto elsewhere = a.prenotazione();
    a.riga(elsewhere, room, QStringLiteral("05/05/2026"), QStringLiteral("07/05/2026"));
    a.ospite(elsewhere, QStringLiteral("9"), QStringLiteral("Bianchi"), 1); // arrived, but in another room
    a.riga(a.prenotazione(1), room, QStringLiteral("20/05/2026"), QStringLiteral("21/05/2026"), 1);
    a.riga(a.prenotazione(), room, QStringLiteral("01/03/2026"), QStringLiteral("30/04/2026")); // ends on day 0... before it
    a.riga(a.prenotazione(), room, QStringLiteral("20/03/2026"), QStringLiteral("01/05/2026"));

    const auto lines = CalendarStripFill::read(a.db, room, inizio, 33);
    // Five lines are entered and three come back, ordered by arrival and not by entry. The line
    // ending on 30 April is over before the window begins, while the one ending on 1 May still has
    // its departure on index 0 and is kept.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dal, date(QStringLiteral("20/03/2026")));
    EXPECT_EQ(lines[1].dal, date(QStringLiteral("05/05/2026")));
    // An arrived guest counts for a line only when the guest's room is the line's room too;
    // Bianchi belongs to this booking but is in room 9.
    EXPECT_FALSE(lines[1].arrivati);
    EXPECT_TRUE(lines[2].arrivati);
    EXPECT_TRUE(CalendarStripFill::read(a.db, QString(), inizio, 33).empty());
}

} // namespace
