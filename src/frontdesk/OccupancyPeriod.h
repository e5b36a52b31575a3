#pragma once

#include "db/DateTime.h"

namespace vm::frontdesk {

// The board's period: the first night (Dal) and the departure day (Al), as whole days.
struct OccupancyPeriod {
    vm::DateTime dal;
    vm::DateTime al;

    // The board's usual period: one night, Al the day after Dal.
    bool isOneNight() const { return dal.dayNumber() + 1 == al.dayNumber(); }
    int nights() const { return int(dal.daysTo(al)); }
};

} // namespace vm::frontdesk
