#pragma once

#include "shared/forms/ContestoForm.h"

#include <functional>

namespace vm::halls {

// What the hall types and hall price list windows work with: the program's forms, dialogs, shared
// state, error routine and messages, the printers and report templates, and the multi-company
// switch. The program makes one; each test its own.
struct HallsContext : shared::ContestoForm {
    HallsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                 shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
};

} // namespace vm::halls
