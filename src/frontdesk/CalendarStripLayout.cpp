/*
 * Turns a period of nights and a strip width into coordinates by counting whole days from one
 * anchor date, the day of index 0. The window is fixed first; the day buttons are then chained
 * from a common left edge, and the month bands, base and bar are measured from it too. The period
 * is cut to the shown days before the bar is sized, so the bar cannot run past the buttons.
 */
#include "frontdesk/CalendarStripLayout.h"

#include "core/ItalianFormat.h"

#include <cmath>

namespace vm::frontdesk {

int CalendarStripLayout::weekdayColour(RoomBoardStyle style, int month)
{
    const bool odd = month % 2 == 1;
    if (style == RoomBoardStyle::PorteClassiche)
        return odd ? boardRgb(216, 214, 135) : boardRgb(236, 235, 198);
    return odd ? boardRgb(192, 194, 205) : boardRgb(222, 223, 228);
}

CalendarStripLayout CalendarStripLayout::compute(const OccupancyPeriod &period, double stripWidth, RoomBoardStyle style,
                                                 const MonthNames &names)
{
    CalendarStripLayout s;
    const vm::DateTime dal = period.dal.dateOnly();
    const vm::DateTime al = period.al.dateOnly();
    // A width of 9800 gives 20 + 2 = 22, so days 1 to 21 are shown.
    const int n = int(std::floor(stripWidth / DayStep + 2));
    s.giorni = n;

    const std::int64_t len = dal.daysTo(al);
    if (len > n) {
        s.inizio = dal;
    } else {
        // The halving drops the remainder: with n 22 and 3 nights, spare is 19 and the window
        // opens 9 days before the arrival.
        const std::int64_t spare = n - len;
        s.inizio = dal.addDays(-(spare / 2));
    }
    s.fine = s.inizio.addDays(n);

    // Centred on the toolbar, which is 200 narrower than the strip.
    s.x0 = (stripWidth - 200 - double(n - 1) * DayStep) / 2;

    vm::DateTime start = dal;
    vm::DateTime end = al;
    if (dal < s.inizio.addDays(1)) {
        start = s.inizio.addDays(1);
        s.startClipped = true;
    }
    if (al > s.fine.addDays(-1)) {
        end = s.fine.addDays(-1);
        s.endClipped = true;
    }

    // Entry 0 must exist even for a width that yields no days.
    s.days.resize(size_t(std::max(n, 1)));
    for (int k = 1; k < n; ++k) {
        Day &day = s.days[size_t(k)];
        day.left = k == 1 ? s.x0 : s.days[size_t(k - 1)].left + DayWidth - 30;
        day.date = s.inizio.addDays(k);
        day.caption = QString::number(day.date.day());
        const int weekday = day.date.dayOfWeek();
        day.colour = weekday == 6 ? SaturdayColour : weekday == 7 ? SundayColour : weekdayColour(style, day.date.month());
    }

    int days = 0;
    int month = s.inizio.addDays(1).month();
    for (int i = 1; i < n; ++i) {
        ++days;
        const int next = s.inizio.addDays(i + 1).month();
        // A band closes when the next day falls in another month, or at the last shown day.
        if (next == month && i != n - 1)
            continue;
        MonthBand band;
        if (s.months.empty()) {
            band.width = days * DayStep;
            band.left = s.x0;
        } else {
            band.width = days * DayStep - 30;
            band.left = s.months.back().left + s.months.back().width + 30;
        }
        // Two days make at most 980 and three at least 1440, so a name needs three days.
        if (band.width > 1200) {
            const QString name = names[size_t(month)].isEmpty() ? core::ItalianFormat::monthName(month) : names[size_t(month)];
            band.text = name.toUpper();
        }
        s.months.push_back(band);
        month = next;
        days = 0;
    }

    if (n > 1) {
        s.baseLeft = s.days[1].left;
        s.baseWidth = s.days[size_t(n - 1)].left + DayWidth - s.days[1].left - 30;
        const int first = s.indexOf(start);
        if (first >= 1 && first < n)
            s.barLeft = s.days[size_t(first)].left + AmWidth - (s.startClipped ? AmWidth : 0);
        // Three unclipped nights give 3 * 490 = 1470; each clipped end adds 260 to reach the outer
        // edge of its day.
        s.barWidth = std::max(0.0, (s.endClipped ? AmWidth : 0) + double(start.daysTo(end)) * DayStep
                                       + (s.startClipped ? AmWidth : 0));
    }
    return s;
}

} // namespace vm::frontdesk
