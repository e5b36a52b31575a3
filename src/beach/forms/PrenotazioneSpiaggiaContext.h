#pragma once

#include "shared/forms/ContestoForm.h"

#include <functional>

namespace vm::beach {

// What the beach booking form works with: the program's forms, dialogs, shared state, error
// routine and messages, the printers, and the forms of other areas it opens.
struct PrenotazioneSpiaggiaContext : shared::ContestoForm {
    using ContestoForm::ContestoForm;

    // "LISTINO...": the beach price list, shown not modally; none: the button does nothing.
    std::function<void()> apriListino;
    // The deposits form F_Acconti, shown modally on the booking handed over in
    // IndicePrenotazioneDaAprire with TipoPrenotazioneAcconti "Spiaggia".
    std::function<void()> apriAcconti;
    // The document form DocumentoNew_E, shown not modally on the document handed over.
    std::function<void()> apriDocumento;
};

} // namespace vm::beach
