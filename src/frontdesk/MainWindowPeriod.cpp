#include "frontdesk/MainWindowPeriod.h"

namespace vm::frontdesk {

MainWindowPeriod MainWindowPeriod::oggi(const vm::DateTime &today)
{
    const vm::DateTime day = today.dateOnly();
    return {day, day.addDays(1)};
}

void MainWindowPeriod::MenoArrivo()
{
    dal = dal.dateOnly().addDays(-1);
}

void MainWindowPeriod::PiuArrivo()
{
    dal = dal.dateOnly().addDays(1);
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

int MainWindowPeriod::numeroPiano(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
        negative = t.at(i) == u'-';
        ++i;
    }
    long long value = 0;
    bool digits = false;
    for (; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i) {
        digits = true;
        value = value * 10 + t.at(i).digitValue();
        if (value > 1000000000)
            break;
    }
    if (!digits)
        return 0;
    return int(negative ? -value : value);
}

} // namespace vm::frontdesk
