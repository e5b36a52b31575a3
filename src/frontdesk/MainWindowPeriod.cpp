/*
 * Moves a period of two dates and keeps al after dal by shifting the other date when a step or a
 * choice would empty it. The comparisons use whole day numbers, so the time of day does not count.
 */
#include "frontdesk/MainWindowPeriod.h"

#include "shared/NumeroDigitato.h"

#include <algorithm>

namespace vm::frontdesk {

MainWindowPeriod MainWindowPeriod::oggi(const vm::DateTime &today)
{
    const vm::DateTime day = today.dateOnly();
    return {day, day.addDays(1)};
}

void MainWindowPeriod::MenoArrivo()
{
    // An earlier arrival can only lengthen the period, so al needs no check.
    dal = dal.dateOnly().addDays(-1);
}

void MainWindowPeriod::PiuArrivo()
{
    dal = dal.dateOnly().addDays(1);
    // From 9 to 10 May, the step makes dal 10 May, which reaches al, so al becomes 11 May.
    if (al.dayNumber() <= dal.dayNumber())
        al = al.dateOnly().addDays(1);
}

void MainWindowPeriod::MenoPartenza()
{
    al = al.dateOnly().addDays(-1);
    if (al.dayNumber() <= dal.dayNumber())
        dal = dal.dateOnly().addDays(-1);
}

void MainWindowPeriod::PiuPartenza()
{
    al = al.dateOnly().addDays(1);
}

void MainWindowPeriod::dalCambiato()
{
    if (al.dayNumber() <= dal.dayNumber())
        al = dal.dateOnly().addDays(1);
}

void MainWindowPeriod::alCambiato()
{
    if (al.dayNumber() <= dal.dayNumber())
        dal = al.dateOnly().addDays(-1);
}

std::optional<int> MainWindowPeriod::numeroPiano(const QString &text)
{
    // Tested before parsing, so "abc" also gives 0, while "2b" goes on to the parser and is
    // refused.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return 0;
    const shared::NumeroLetto piano =
        shared::LeggiNumeroCampo(text, QString(), shared::RegolaNumero::numeroIntero(-shared::kMassimoLong - 1, shared::kMassimoLong));
    if (!piano)
        return std::nullopt;
    return int(*piano.valore);
}

} // namespace vm::frontdesk
