/*
 * Sets the clock's fixed moment and puts the earlier one back at destruction, so nested instances
 * must end innermost first.
 */
#include "core/FixedClock.h"

#include "core/Clock.h"

namespace vm::core {

FixedClock::FixedClock(const vm::DateTime &moment)
    : m_previous(Clock::fixed())
{
    Clock::setFixed(moment);
}

FixedClock::~FixedClock()
{
    if (m_previous)
        Clock::setFixed(*m_previous);
    else
        Clock::clearFixed();
}

void FixedClock::set(const vm::DateTime &moment)
{
    Clock::setFixed(moment);
}

} // namespace vm::core
