#pragma once

#include "shared/forms/ContestoForm.h"

#include <functional>

namespace vm::rooms {

// What the room plan, room types and price list windows work with: the program's forms, dialogs,
// shared state, error routine and messages, the multi-company switch, the printers and report
// templates, and the companies form of the configuration. The program makes one; each test its own.
struct RoomsContext : shared::ContestoForm {
    RoomsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                 shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // Shows the companies form (GestioneMultiAzienda); none: its button is disabled.
    std::function<void()> apriGestioneMultiAzienda;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
};

} // namespace vm::rooms
