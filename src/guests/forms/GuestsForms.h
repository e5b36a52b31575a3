#pragma once

namespace vm::guests {

struct GuestsContext;

// How the program's registry makes the forms of the guests' registry (and the shared date picker
// and printer chooser they show) from the one context. Fills the context's defaults that are not
// given: the system's printers, the desktop's way to open an address, the system beep.
class GuestsForms
{
public:
    static void registerIn(GuestsContext &context);
};

} // namespace vm::guests
