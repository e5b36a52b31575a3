#pragma once

#include "frontdesk/BoardCounters.h"
#include "frontdesk/OccupancyPeriod.h"
#include "frontdesk/OccupancyRoom.h"

#include <vector>

namespace vm::frontdesk {

// What one refresh of the board found: the rooms of the floor it draws, in the order their cells
// are given out (the room plan's order), and the counters.
struct OccupancySnapshot {
    OccupancyPeriod period;
    std::vector<OccupancyRoom> rooms;
    BoardCounters counters;
};

} // namespace vm::frontdesk
