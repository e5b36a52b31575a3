#pragma once

#include "db/DateTime.h"

#include <optional>

namespace vm::core {

// The program's one source of "today" and "now" (local time, to the second). Tests fix it
// through FixedClock.
class Clock
{
public:
    static vm::DateTime now();
    static vm::DateTime today(); // now, without its time of day

    static void setFixed(const vm::DateTime &moment);
    static void clearFixed();
    static std::optional<vm::DateTime> fixed();
};

} // namespace vm::core
