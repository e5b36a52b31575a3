#pragma once

#include "companion/Ambiente.h"

#include "shared/forms/ContestoForm.h"

#include <functional>

namespace vm::companion {

// What Quirendal's forms work with: the program's forms, dialogs, state, error routine and
// messages, its printers, and where it works (the exchange folder, its own folder, the layout
// database). The program makes one; each test its own.
struct QuirendalContext : shared::ContestoForm {
    QuirendalContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_,
                     shared::GestoreErrori &errori_, shared::Avvisi &avvisi_, const Ambiente &ambiente_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_), ambiente(ambiente_)
    {
    }

    const Ambiente &ambiente;
    // The font names the designer offers; by default those of the system.
    std::function<QStringList()> fonts;
};

} // namespace vm::companion
