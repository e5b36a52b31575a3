#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::bookings {
struct BookingsContext;
}

namespace vm::planning {

struct PlanningChartContext;

// How the program makes the occupancy chart: known to the main window's commands as
// "F_GraficoPresenze", and opened by the booking form's "Planning". The booking form that the
// chart opens must be registered in the same form registry.
class PlanningChartForms
{
public:
    static void registerIn(PlanningChartContext &context, frontdesk::MainCommandForms &commands,
                           bookings::BookingsContext *prenotazioni = nullptr);
};

} // namespace vm::planning
