/*
 * Checks the text of the room information panel, first from lines made in memory and then from
 * bookings read out of a test archive. RoomInfoPanelText::build turns bookings and their guests
 * into dated blocks and cuts long texts off with dots; load finds the bookings of a room in a
 * period and gives the text in the same form. The layout, Singola or Multipla, decides the
 * indents, the arrival mark and the length limit.
 */
#include "OccupancyTestArchive.h"

#include "frontdesk/RoomInfoPanelText.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace vm::frontdesk;
using Layout = RoomInfoPanelText::Layout;
using occupancytest::date;

namespace {

// Guests are numbered from 1 and those from arrivedFrom on count as arrived; the default of 1000
// lies beyond the guest counts used here, so nobody has arrived.
RoomInfoPanelText::Line line(const char *dal, const char *al, int guests, int arrivedFrom = 1000)
{
    RoomInfoPanelText::Line l{date(QString::fromUtf8(dal)), date(QString::fromUtf8(al)), 0, {}};
    for (int g = 1; g <= guests; ++g)
        l.guests.push_back({QStringLiteral("Ospite %1").arg(g), g >= arrivedFrom});
    return l;
}

int countOf(const QString &text, const QString &part)
{
    return int(text.count(part));
}

struct LimitCase {
    const char *what;
    std::vector<int> guestsPerBooking;
    Layout layout;
    int guestLines;
    bool dotted;
};

TEST(RoomInfoPanelText, LineLimits)
{
    // Singola puts the dots after the eighth guest even when there is no ninth: 7 guests end
    // plainly, 8 end with dots. In Multipla the date lines count too: one date with 10 guests and
    // three dates with 8 guests both stop at 11 lines. Dates alone can reach the limit, as ten
    // bookings without guests are dotted and nine are not.
    const LimitCase cases[] = {
        {"no guests", {0}, Layout::Singola, 0, false},
        {"seven guests", {7}, Layout::Singola, 7, false},
        {"eight guests", {8}, Layout::Singola, 8, true},
        {"twelve guests", {12}, Layout::Singola, 8, true},
        {"twelve guests, several", {12}, Layout::Multipla, 10, true},
        {"nine guests, several", {9}, Layout::Multipla, 9, false},
        {"three bookings of three", {3, 3, 3}, Layout::Multipla, 8, true},
        {"nine bookings without guests", {0, 0, 0, 0, 0, 0, 0, 0, 0}, Layout::Multipla, 0, false},
        {"ten bookings without guests", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Layout::Multipla, 0, true},
    };
    for (const LimitCase &c : cases) {
        std::vector<RoomInfoPanelText::Line> lines;
        for (int guests : c.guestsPerBooking)
            lines.push_back(line("10/05/2026", "12/05/2026", guests));
        const QString text = RoomInfoPanelText::build(lines, c.layout);
        // The guest indent is three spaces in Singola and two in Multipla. The dash keeps the date
        // lines and the closing dots out of the count.
        const QString guestMark = c.layout == Layout::Singola ? QStringLiteral("\r\n   - ") : QStringLiteral("\r\n  - ");
        EXPECT_EQ(countOf(text, guestMark), c.guestLines) << c.what;
        EXPECT_EQ(text.endsWith(QStringLiteral("\r\n   ......")), c.dotted) << c.what;
    }
}

TEST(RoomInfoPanelText, ExactTexts)
{
    // With arrivedFrom at 2, the second guest alone carries the (A).
    EXPECT_EQ(RoomInfoPanelText::build({line("10/05/2026", "12/05/2026", 2, 2)}, Layout::Singola),
              QStringLiteral("  Dal : 10/05/2026 Al : 12/05/2026  \r\n   - Ospite 1 \r\n   - Ospite 2 (A) "));
    // Several bookings: no arrival mark; the third block shows its first two guests, then the dots.
    const QString text = RoomInfoPanelText::build(
        {line("09/05/2026", "11/05/2026", 3, 1), line("10/05/2026", "12/05/2026", 3), line("11/05/2026", "13/05/2026", 3)},
        Layout::Multipla);
    // Three date lines and eight guests make 11 lines, so the ninth guest gives way to the dots.
    // The first booking's guests have all arrived, yet carry no (A) in this layout.
    EXPECT_EQ(text, QStringLiteral(" Dal : 09/05/2026 Al : 11/05/2026 \r\n  - Ospite 1 \r\n  - Ospite 2 \r\n  - Ospite 3 "
                                   "\r\n  Dal : 10/05/2026 Al : 12/05/2026 \r\n  - Ospite 1 \r\n  - Ospite 2 \r\n  - Ospite 3 "
                                   "\r\n  Dal : 11/05/2026 Al : 13/05/2026 \r\n  - Ospite 1 \r\n  - Ospite 2 "
                                   "\r\n   ......"));
    EXPECT_EQ(RoomInfoPanelText::build({}, Layout::Singola), QString());
    // A guest without a name still takes a line, with the name left blank.
    RoomInfoPanelText::Line unnamed = line("10/05/2026", "11/05/2026", 0);
    unnamed.guests.push_back({QString(), false});
    EXPECT_EQ(RoomInfoPanelText::build({unnamed}, Layout::Singola),
              QStringLiteral("  Dal : 10/05/2026 Al : 11/05/2026  \r\n   -  "));
}

TEST(RoomInfoPanelText, ReadsTheRoomsOpenBookingsAndTheirGuestsInOrder)
{
    // Declared before the archive, the folder is destroyed after it, so the file is no longer in
    // use when the folder is removed.
    QTemporaryDir dir;
    occupancytest::OccupancyTestArchive a(dir.filePath(QStringLiteral("A.mdb")));
    a.camera(QStringLiteral("7"), 0, 0);
    // The later booking is stored first, so the expected order can come from the dates and not
    // from the order of insertion.
    const auto later = a.prenotazione();
    a.riga(later, QStringLiteral("7"), QStringLiteral("11/05/2026"), QStringLiteral("13/05/2026"));
    const auto earlier = a.prenotazione();
    a.riga(earlier, QStringLiteral("7"), QStringLiteral("09/05/2026"), QStringLiteral("11/05/2026"));
    // This row lies within the period but is made with the extra 1 arguments, and neither text
    // shows it. The next one starts on 13/05, after the period's end on 12/05, and is left out
    // too.
    a.riga(a.prenotazione(1), QStringLiteral("7"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"), 1);
    a.riga(a.prenotazione(), QStringLiteral("7"), QStringLiteral("13/05/2026"), QStringLiteral("15/05/2026"));
    a.ospite(earlier, QStringLiteral("7"), QStringLiteral("Zeta"), 1, {}, {}, 1);
    a.ospite(earlier, QStringLiteral("7"), QStringLiteral("Alfa"), 0, {}, {}, 2);
    a.ospite(earlier, QStringLiteral("8"), QStringLiteral("Beta"), 1, {}, {}, 3);
    a.ospite(later, QStringLiteral("7"), QStringLiteral("Gamma"), 0, {}, {}, 1);

    const OccupancyPeriod period{date(QStringLiteral("10/05/2026")), date(QStringLiteral("12/05/2026"))};
    // Singola shows the earliest booking alone, although the one from 11/05 also falls in the
    // period. With the last argument false, Beta of room 8 is left out and Zeta stands before
    // Alfa, as their final numbers 1 and 2 do.
    EXPECT_EQ(RoomInfoPanelText::load(a.db, QStringLiteral("7"), period, Layout::Singola, false),
              QStringLiteral("  Dal : 09/05/2026 Al : 11/05/2026  \r\n   - Zeta (A) \r\n   - Alfa "));
    // With Multipla and true, both bookings appear, and the guests of the whole booking are listed
    // by name, Beta of room 8 included.
    EXPECT_EQ(RoomInfoPanelText::load(a.db, QStringLiteral("7"), period, Layout::Multipla, true),
              QStringLiteral(" Dal : 09/05/2026 Al : 11/05/2026 \r\n  - Alfa \r\n  - Beta \r\n  - Zeta "
                             "\r\n  Dal : 11/05/2026 Al : 13/05/2026 \r\n  - Gamma "));
    const OccupancyPeriod outside{date(QStringLiteral("20/05/2026")), date(QStringLiteral("21/05/2026"))};
    EXPECT_EQ(RoomInfoPanelText::load(a.db, QStringLiteral("7"), outside, Layout::Multipla, true), QString());
}

} // namespace
