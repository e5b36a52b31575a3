#pragma once

#include <cstdint>

namespace vm::guests {

struct GuestsContext;

// How the program's registry makes the forms of the guests' registry (and the shared date picker
// and printer chooser they show) from the one context. Fills the context's defaults that are not
// given: the system's printers, the desktop's way to open an address, the system beep.
class GuestsForms
{
public:
    static void registerIn(GuestsContext &context);

    // Opens the guest record afresh on the guest `indice`: an open record is unloaded first (after
    // its own questions). One that stays open keeps its guest and takes no key for a later
    // opening; false then.
    static bool apriScheda(GuestsContext &context, std::int32_t indice);
};

} // namespace vm::guests
