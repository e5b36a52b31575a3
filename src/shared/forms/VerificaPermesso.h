#pragma once

#include "shared/ControlloPermessi.h"

#include "ui/Dialogs.h"

namespace vm::shared {

// The permission tests as a form's handler makes them where the action happens: true when the
// logged-in user may go on; otherwise the operator is told (ControlloPermessi::messaggioNegato)
// and the answer is false, so the handler returns before it writes anything.
bool VerificaPermesso(const StatoGlobale &stato, ControlloPermessi::Area area, ControlloPermessi::Azione azione,
                      vm::ui::Dialogs &dialogs);
// The administrator's own commands (users, companies, configuration).
bool VerificaAmministrazione(const StatoGlobale &stato, vm::ui::Dialogs &dialogs);

} // namespace vm::shared
