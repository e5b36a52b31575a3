#pragma once

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <functional>

namespace vm::shared {

class AdminGate;

// VerificaPasswordAmministratore: the gate in front of the configuration, the room plan and the
// beach layout, for a user who is not the administrator. Sets PasswordAmministratoreVerificata
// false, then true at once when no password is set, or after the right password in F_Pass
// (shown modally, loaded anew). Answers PasswordAmministratoreVerificata: true, the caller opens
// its form; false, it opens nothing. The gate itself ends the program where a shut gate does (a
// wrong password, "Annulla", the prompt's close box, an archive that cannot tell whether a
// password is set), so the caller never ends it: an archive locked by another workstation that
// the operator gave up waiting for leaves the program running.
bool VerificaPasswordAmministratore(vm::ui::FormRegistry &forms, AdminGate &gate, vm::ui::Dialogs &dialogs,
                                    std::function<void()> mostraAvvio = {});

} // namespace vm::shared
