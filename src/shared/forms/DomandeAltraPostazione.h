#pragma once

#include "shared/AltraPostazione.h"

#include "ui/Dialogs.h"

namespace vm::shared {

// What the operator is asked when a save finds that another workstation changed or deleted the
// record since the form loaded it.

// The save was refused: the refusal, then the offer to reload the record (asked, since what was
// typed would be lost). True when the operator chose to reload; the typing stays otherwise.
bool RifiutoAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto);

// Where the last save may win, the save asks first.
enum class RispostaAltraPostazione {
    Sovrascrivi, // Yes: the save goes on as the form shows it
    Annulla,     // No, and the form stays as it is
    Ricarica,    // No, then Yes to reloading the record
};
RispostaAltraPostazione ChiediAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto);

} // namespace vm::shared
