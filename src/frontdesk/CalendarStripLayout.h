#pragma once

#include "frontdesk/OccupancyPeriod.h"
#include "frontdesk/RoomBoardStyle.h"

#include <QString>

#include <array>
#include <vector>

namespace vm::frontdesk {

// Where everything of the calendar strip stands for a board period, in twips inside the strip:
// the window of days around the period (the period in the middle, or from its first night when
// it is longer than the strip), the month bands, the day buttons with their colours, the
// half-day buttons, the base band and the green bar of the period.
struct CalendarStripLayout {
    static constexpr int DayStep = 490;  // days follow every 490, the buttons overlapping by 30
    static constexpr int DayWidth = 520;
    static constexpr int PmWidth = 290;  // left half: the morning
    static constexpr int AmWidth = 260;  // right half: the afternoon and the night
    static constexpr int MonthTop = 180;
    static constexpr int MonthHeight = 225;
    static constexpr int DayTop = 390;
    static constexpr int DayHeight = 240;
    static constexpr int HalfTop = 600;
    static constexpr int HalfHeight = 220;
    static constexpr int Height = HalfTop + HalfHeight + 80; // the strip's height, 900
    static constexpr int BaseTop = HalfTop + HalfHeight - 20;
    static constexpr int BaseHeight = 30;
    static constexpr int BarTop = HalfTop + HalfHeight - 10;
    static constexpr int BarHeight = 60;
    static constexpr int MonthColour = boardRgb(84, 84, 86);
    static constexpr int BarColour = boardRgb(58, 232, 0);
    static constexpr int SaturdayColour = boardRgb(128, 128, 255);
    static constexpr int SundayColour = boardRgb(96, 92, 235);

    struct MonthBand {
        double left = 0;
        double width = 0;
        QString text; // the month in capitals, empty on a band of one or two days
    };
    struct Day {
        double left = 0;
        vm::DateTime date;
        QString caption; // the day of the month
        int colour = 0;
    };

    int giorni = 0;          // N: day positions; the shown days are 1 .. N - 1
    vm::DateTime inizio;     // the day of index 0, before the first shown day
    vm::DateTime fine;       // inizio + N, the day after the last shown one
    double x0 = 0;           // left of the first shown day
    std::vector<MonthBand> months;
    std::vector<Day> days;   // by index 0 .. N - 1; entry 0 is never shown
    double baseLeft = 0;
    double baseWidth = 0;
    double barLeft = 0;
    double barWidth = 0;
    bool startClipped = false;
    bool endClipped = false;

    // Names of the months 1..12 ("Gennaio".."Dicembre"); an empty entry takes the Italian name.
    using MonthNames = std::array<QString, 13>;

    // The strip `stripWidth` twips wide stands 100 twips out on each side of the toolbar it lies under.
    static CalendarStripLayout compute(const OccupancyPeriod &period, double stripWidth, RoomBoardStyle style,
                                       const MonthNames &names = {});

    static int weekdayColour(RoomBoardStyle style, int month);
    // The day index of a date (may fall outside 0 .. N).
    int indexOf(const vm::DateTime &date) const { return int(inizio.daysTo(date.dateOnly())); }
};

} // namespace vm::frontdesk
