#pragma once

namespace vm::frontdesk {
class MainCommandForms;
struct MainWindowServices;
} // namespace vm::frontdesk

namespace vm::switchboard {

struct SwitchboardContext;

// How the program plugs the switchboard in: the main window's poll runs the context's import
// cycle on its line, and its switchboard button opens "F_ImportazioneCentralinoTelefonico". The
// registry makes the switchboard's forms (and the shared date picker and printer chooser they
// show) from the one context. Fills the context's defaults that are not given: the main window's
// line and the system's printers.
class SwitchboardForms
{
public:
    static void registerIn(SwitchboardContext &context, frontdesk::MainWindowServices &services,
                           frontdesk::MainCommandForms &commands);
};

} // namespace vm::switchboard
