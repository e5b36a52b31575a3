/*
 * Turns the open booking lines of one room into the coloured half days of its calendar strip. read
 * fetches the lines from the archive in order of arrival, and compute paints them over a free
 * background without touching the database. The order matters to compute: colours alternate from
 * line to line, and a later line paints over an earlier one on the same half day.
 */
#include "frontdesk/CalendarStripFill.h"

#include "frontdesk/OccupancyRule.h"

#include <algorithm>

namespace vm::frontdesk {

int CalendarStripFill::freeColour(RoomBoardStyle style)
{
    return style == RoomBoardStyle::PorteClassiche ? boardRgb(237, 239, 222) : boardRgb(234, 235, 236);
}

CalendarStripFill CalendarStripFill::compute(const vm::DateTime &inizio, int giorni, const std::vector<Line> &lines,
                                             RoomBoardStyle style)
{
    CalendarStripFill fill;
    // Both end days are shown, so 7 days give 8 entries in each half. A negative count is taken as
    // 0.
    const size_t count = size_t(std::max(giorni, 0)) + 1;
    const HalfDay free{QString(), freeColour(style), false};
    fill.pm.assign(count, free);
    fill.am.assign(count, free);

    const vm::DateTime start = inizio.dateOnly();
    const vm::DateTime end = start.addDays(giorni);
    // A half day outside the strip's indexes is passed over.
    const auto paint = [&](std::vector<HalfDay> &halves, const vm::DateTime &day, const QString &caption, int colour,
                           bool bold) {
        // The index is the distance in days from the start of the strip.
        const std::int64_t k = start.daysTo(day);
        if (k >= 0 && k < std::int64_t(halves.size()))
            halves[size_t(k)] = {caption, colour, bold};
    };

    int colour = 0;
    for (const Line &line : lines) {
        // Each line takes the other colour than the one before, so two stays that follow each
        // other can be told apart.
        colour = colour == FirstBookingColour ? SecondBookingColour : FirstBookingColour;
        const vm::DateTime dal = line.dal.dateOnly();
        const vm::DateTime al = line.al.dateOnly();
        const bool arrivalInside = dal >= start;
        const bool departureInside = al <= end;
        // A stay that runs past an edge is cut there and gets an empty caption instead of the
        // mark.
        const vm::DateTime a = arrivalInside ? dal : start;
        const vm::DateTime d = departureInside ? al : end;
        const QString mark = QStringLiteral(">");
        // For a strip from day 1, a stay from 3 to 5 paints am[2], both halves of index 3 and
        // pm[4]. Arrival and departure take different halves, so one stay can end on the day the
        // next begins.
        paint(fill.am, a, arrivalInside ? mark : QString(), colour, line.arrivati);
        for (vm::DateTime day = a.addDays(1); day < d; day = day.addDays(1)) {
            paint(fill.pm, day, QStringLiteral("."), colour, line.arrivati);
            paint(fill.am, day, QStringLiteral("."), colour, line.arrivati);
        }
        paint(fill.pm, d, departureInside ? mark : QString(), colour, line.arrivati);
    }
    return fill;
}

std::vector<CalendarStripFill::Line> CalendarStripFill::read(const db::Database &archive, const QString &nroCamera,
                                                             const vm::DateTime &inizio, int giorni)
{
    std::vector<Line> lines;
    // Without a room number there is nothing to look up, and the query is not run.
    if (nroCamera.isEmpty())
        return lines;
    // The window opens a day early because a stay that ends on the first day still has a half to
    // paint there.
    const OccupancyPeriod window{inizio.dateOnly().addDays(-1), inizio.dateOnly().addDays(giorni)};
    const OccupancyRule::SqlCondition rule = OccupancyRule::sqlCondition(window);
    db::Params params{QStringLiteral("PrenotazioneCamera"), nroCamera};
    // The rule's text comes after the two fixed placeholders, so its values must follow theirs.
    params.insert(params.end(), rule.params.begin(), rule.params.end());
    // The rule's Dal and Al are the room line's: the guests' table has no such columns.
    db::Recordset rs = archive.openRecordset(
        QStringLiteral("SELECT m.Dal, m.Al, EXISTS (SELECT 1 FROM TabellaAnagraficheAssociatePrenotazioni g"
                       " WHERE g.IndicePrenotazioneAssociata = m.IndicePrenotazioneAssociata"
                       " AND g.NroCameraCliente = m.NroCamera AND g.Arrivato = 1)"
                       " FROM TabellaMovimenti m"
                       " WHERE m.Tipo = ? AND m.NroCamera = ? AND m.PrenotazioneChiusa = 0"
                       " AND m.Dal IS NOT NULL AND m.Al IS NOT NULL AND ")
            + rule.text + QStringLiteral(" ORDER BY m.Dal, m.Indice"),
        params);
    // The third column is 1 once at least one guest of that booking and room has arrived, which
    // makes the line bold.
    for (; !rs.eof(); rs.moveNext())
        lines.push_back({rs.value(0).toDate(), rs.value(1).toDate(), rs.value(2).toLong() != 0});
    return lines;
}

} // namespace vm::frontdesk
