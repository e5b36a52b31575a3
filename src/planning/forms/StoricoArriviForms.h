#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::planning {

struct PlanningContext;

// How the program makes the booking history and the arrivals form, known to the main window's
// commands as "F_StoricoPrenotazioni" and "F_ArriviPartenze". The context lives as long as the
// program's forms.
class StoricoArriviForms
{
public:
    static void registerIn(PlanningContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::planning
