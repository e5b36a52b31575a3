#pragma once

#include "db/DateTime.h"

#include <optional>

namespace vm::core {

// Fixes Clock at one moment for as long as it lives, then gives back what was there before.
class FixedClock
{
public:
    explicit FixedClock(const vm::DateTime &moment);
    ~FixedClock();

    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(const vm::DateTime &moment);

private:
    std::optional<vm::DateTime> m_previous;
};

} // namespace vm::core
