#pragma once

namespace vm::frontdesk {
struct MainWindowServices;
}

namespace vm::switchboard {

struct SwitchboardContext;

// How the program plugs the switchboard in: the main window's poll runs the context's import
// cycle on its line. Fills the context's defaults that are not given: the main window's line and
// the system's printers.
class SwitchboardForms
{
public:
    static void registerIn(SwitchboardContext &context, frontdesk::MainWindowServices &services);
};

} // namespace vm::switchboard
