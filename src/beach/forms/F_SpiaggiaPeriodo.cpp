// The beach map's period: the pickers redraw at once; the day buttons move a day and redraw once,
// 500 ms after the last of a run of presses.
#include "beach/forms/F_Spiaggia.h"

#include "beach/forms/MappaContext.h"

#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "ui/DatePicker.h"

#include <QTimer>

namespace vm::beach {

// Sets both dates as one change. Without the flag, moving 10-12 July to 1-15 September would fire
// Dal_Change with the start already past the old end, collapsing the period and redrawing the map
// midway.
void F_Spiaggia::impostaPeriodo(const vm::DateTime &inizio, const vm::DateTime &fine)
{
    m_inCambio = true;
    Dal->setDate(inizio.toQDate());
    Al->setDate(fine.toQDate());
    m_inCambio = false;
}

// A start moved past the end drags the end with it, giving a one-day period. Al_Change does the
// reverse.
void F_Spiaggia::Dal_Change()
{
    if (m_inCambio)
        return;
    if (al() < dal())
        impostaPeriodo(dal(), dal());
    Aggiorna_Click();
}

void F_Spiaggia::Al_Change()
{
    if (m_inCambio)
        return;
    if (al() < dal())
        impostaPeriodo(al(), al());
    Aggiorna_Click();
}

// Stopping and starting the timer again makes the wait count from the last press. While it runs,
// Articolo_DblClick ignores clicks on the map.
void F_Spiaggia::riavviaTimer(const std::function<void()> &cambia)
{
    // A change made by the day buttons is no change of the pickers: the timer redraws.
    TimerAggiorna->stop();
    m_inCambio = true;
    cambia();
    m_inCambio = false;
    TimerAggiorna->start();
}

void F_Spiaggia::MenoArrivo_Click()
{
    riavviaTimer([this] { Dal->setDate(Dal->date().addDays(-1)); });
}

void F_Spiaggia::PiuArrivo_Click()
{
    riavviaTimer([this] {
        Dal->setDate(Dal->date().addDays(1));
        // One day is enough to keep the order: from 5-5, the start goes to 6 and the end follows
        // to 6.
        if (Al->date() < Dal->date())
            Al->setDate(Al->date().addDays(1));
    });
}

void F_Spiaggia::MenoPartenza_Click()
{
    riavviaTimer([this] {
        Al->setDate(Al->date().addDays(-1));
        if (Al->date() < Dal->date())
            Dal->setDate(Dal->date().addDays(-1));
    });
}

void F_Spiaggia::PiuPartenza_Click()
{
    riavviaTimer([this] { Al->setDate(Al->date().addDays(1)); });
}

void F_Spiaggia::Command6_Click()
{
    const vm::DateTime oggi = core::Clock::now().dateOnly();
    impostaPeriodo(oggi, oggi);
    Aggiorna_Click();
}

// Shows the season of the current year. A configured day and month gets the year appended, so the
// default 01/06 is parsed as 01/06/ plus the year. An end that cannot be parsed becomes today,
// each on its own.
void F_Spiaggia::Command1_Click()
{
    const auto &conf = m_ctx.stato.configurazione;
    const QString anno = QString::number(core::Clock::now().year());
    const auto data = [&](const QString &giornoMese, const QString &difetto) {
        const std::optional<vm::DateTime> d =
            vm::DateTime::parse((giornoMese.isEmpty() ? difetto : giornoMese) + u'/' + anno);
        return d ? d->dateOnly() : core::Clock::now().dateOnly();
    };
    impostaPeriodo(data(conf.StagionaleDal, QStringLiteral("01/06")), data(conf.StagionaleAl, QStringLiteral("15/09")));
    Aggiorna_Click();
}

void F_Spiaggia::TimerAggiorna_Timer()
{
    // Stopped first, so one run of presses gives one redraw and the map takes double-clicks again.
    TimerAggiorna->stop();
    Aggiorna_Click();
}

} // namespace vm::beach
