#pragma once

#include "db/DateTime.h"

#include <QString>

#include <optional>

namespace vm::frontdesk {

// The rules of the main window's timers that need no window: the intervals, the turning caption
// of the pay-TV button, and when the automatic pay-TV exchange is due (TimerSky.txt).
class MainTimers
{
public:
    static constexpr int TimerAggiornaFirst = 400;
    static constexpr int TimerAggiornaNext = 600;
    static constexpr int Timer2Interval = 150;
    static constexpr int TimerSkyInterval = 60000;
    static constexpr int TimerInfoCameraInterval = 200;
    static constexpr int TimerAggiornamentiInterval = 100;

    static constexpr const char *TimerSkyFile = "TimerSky.txt";
    static constexpr const char *CaptionAggiornaSky = "AGGIORNA SKY";

    // The switchboard poll: the setting in seconds times 1000, to the nearest millisecond. A period
    // past 65 seconds is kept as set; one under a millisecond (0 among them) is no period: 0, the
    // line is not polled.
    static int switchboardIntervalMs(double seconds);

    // The next caption of the pay-TV button while an exchange runs (Timer2); any other caption
    // stays as it is.
    static QString nextExchangeCaption(const QString &caption);

    // Whether the automatic exchange is due at `now` (a time of day) after the stored time: the
    // stored time lies ahead (the day has changed), or more than `intervalMinutes` have passed on
    // the same day (not carried past midnight). An unreadable stored time counts as due.
    static bool skyExchangeDue(const std::optional<vm::DateTime> &stored, const vm::DateTime &now, int intervalMinutes);

    // TimerSky.txt in the program folder: the time of day of the last automatic exchange.
    static QString timerSkyPath(const QString &programFolder);
    // Nothing when the file does not exist; a file that holds no time gives an empty optional
    // inside (due).
    static std::optional<std::optional<vm::DateTime>> readTimerSky(const QString &programFolder);
    static bool writeTimerSky(const QString &programFolder, const vm::DateTime &now);
};

} // namespace vm::frontdesk
