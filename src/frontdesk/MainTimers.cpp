/*
 * Computes timer decisions from the values passed in and keeps no state between calls. The time of
 * the last pay-TV exchange lives in a small text file instead: writeTimerSky stores a time of day,
 * readTimerSky brings it back, and skyExchangeDue compares such a time with the current one.
 */
#include "frontdesk/MainTimers.h"

#include "frontdesk/StartUpFiles.h"

#include "core/Paths.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>

namespace vm::frontdesk {

int MainTimers::switchboardIntervalMs(double seconds)
{
    const double ms = std::round(seconds * 1000);
    // Written as a negation so that NaN, for which the comparison is false, also gives 0.
    if (!(ms >= 1))
        return 0;
    // The cap comes before the cast, because converting a double beyond the range of int is
    // undefined.
    return ms > INT_MAX ? INT_MAX : int(ms);
}

QString MainTimers::nextExchangeCaption(const QString &caption)
{
    if (caption == QLatin1String(CaptionAggiornaSky) || caption == QLatin1String("IN CORSO ... -"))
        return QStringLiteral("IN CORSO ... \\");
    if (caption == QLatin1String("IN CORSO ... \\"))
        return QStringLiteral("IN CORSO ... |");
    if (caption == QLatin1String("IN CORSO ... |"))
        return QStringLiteral("IN CORSO ... /");
    if (caption == QLatin1String("IN CORSO ... /"))
        return QStringLiteral("IN CORSO ... -");
    return caption;
}

bool MainTimers::skyExchangeDue(const std::optional<vm::DateTime> &stored, const vm::DateTime &now, int intervalMinutes)
{
    if (!stored)
        return true;
    const int last = stored->secondsOfDay();
    const int current = now.secondsOfDay();
    // With 10:00:00 stored and 30 minutes, 36000 + 1800 = 37800, so 10:30:00 is not yet due and
    // 10:30:01 is. With 23:50 stored, 00:05 is due at once because 85800 > 300. A negative
    // interval counts as 0.
    return last > current || last + std::max(0, intervalMinutes) * 60 < current;
}

QString MainTimers::timerSkyPath(const QString &programFolder)
{
    return core::Paths::join(programFolder, QString::fromLatin1(TimerSkyFile));
}

std::optional<std::optional<vm::DateTime>> MainTimers::readTimerSky(const QString &programFolder)
{
    const QString path = timerSkyPath(programFolder);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QString line = StartUpFiles::readLine(path).value_or(QString()).trimmed();
    const std::optional<vm::DateTime> time = vm::DateTime::parse(line);
    if (!time)
        return std::optional<vm::DateTime>();
    return std::optional<vm::DateTime>(time->timeOnly());
}

bool MainTimers::writeTimerSky(const QString &programFolder, const vm::DateTime &now)
{
    return StartUpFiles::writeLine(timerSkyPath(programFolder), now.timeOnly().toTimeText());
}

} // namespace vm::frontdesk
