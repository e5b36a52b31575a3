#pragma once

#include "paytv/CodeSky.h"
#include "paytv/forms/ScambioSky.h"

#include "shared/forms/ContestoForm.h"

namespace vm::paytv {

// What the pay-TV link's windows and its exchange work with: the program's forms, dialogs,
// shared state, error routine and messages, the queues and rooms with pay-TV (which the booking
// form uses too) and the one exchange with the client program. The program makes one; each test
// its own.
struct PayTvContext : shared::ContestoForm {
    PayTvContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                 shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_), code(stato_, errori_), scambio(*this)
    {
    }

    CodeSky code;
    ScambioSky scambio;
};

} // namespace vm::paytv
