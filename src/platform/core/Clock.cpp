/*
 * Gives the local time, or a fixed moment once one is set. today() goes through now(), which asks
 * fixed() first, so one setting governs both; the mutex guards that shared moment.
 */
#include "core/Clock.h"

#include <QDateTime>

#include <mutex>

namespace vm::core {

namespace {

std::mutex &fixedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<vm::DateTime> &fixedMoment()
{
    static std::optional<vm::DateTime> moment;
    return moment;
}

} // namespace

vm::DateTime Clock::now()
{
    if (const auto moment = fixed())
        return *moment;
    QDateTime current = QDateTime::currentDateTime();
    // Drops the milliseconds: 10:15:30.750 becomes 10:15:30.
    current.setTime(QTime(current.time().hour(), current.time().minute(), current.time().second()));
    return vm::DateTime::fromQDateTime(current);
}

vm::DateTime Clock::today()
{
    return now().dateOnly();
}

void Clock::setFixed(const vm::DateTime &moment)
{
    const std::lock_guard lock(fixedMutex());
    fixedMoment() = moment;
}

void Clock::clearFixed()
{
    const std::lock_guard lock(fixedMutex());
    fixedMoment().reset();
}

std::optional<vm::DateTime> Clock::fixed()
{
    const std::lock_guard lock(fixedMutex());
    // The copy is made before the lock is released.
    return fixedMoment();
}

} // namespace vm::core
