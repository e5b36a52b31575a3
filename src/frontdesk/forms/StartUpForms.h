#pragma once

namespace vm::frontdesk {

struct StartUpContext;

// How the program's registry makes the start-up form and the main window: both from the one
// context. Fills the context's defaults that are not given (the archive creation run, the
// system's printers).
class StartUpForms
{
public:
    static void registerIn(StartUpContext &context);
};

} // namespace vm::frontdesk
