#pragma once

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <functional>

namespace vm::shared {

class AdminGate;

// VerificaPasswordAmministratore: the gate in front of the configuration, the room plan and the
// beach layout, for a user who is not the administrator. Sets PasswordAmministratoreVerificata
// false, then true at once when no password is set, or after the right password in F_Pass
// (shown modally, loaded anew). When the archive cannot tell whether a password is set, nobody
// goes through. Answers PasswordAmministratoreVerificata; when it is false the caller ends the
// program.
bool VerificaPasswordAmministratore(vm::ui::FormRegistry &forms, AdminGate &gate, vm::ui::Dialogs &dialogs,
                                    std::function<void()> mostraAvvio = {});

} // namespace vm::shared
