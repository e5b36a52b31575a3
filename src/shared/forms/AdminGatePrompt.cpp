/*
 * Clears the shared "verified" flag, asks the gate whether a password is stored, and runs F_Pass
 * modally when one is; the result comes back through the shared state, not from the form.
 */
#include "shared/forms/AdminGatePrompt.h"

#include "shared/AdminGate.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Pass.h"

#include "ui/Dialogs.h"

namespace vm::shared {

bool VerificaPasswordAmministratore(vm::ui::FormRegistry &forms, AdminGate &gate, vm::ui::Dialogs &dialogs,
                                    std::function<void()> mostraAvvio)
{
    // A reference, so the return reads what was written to the shared flag while F_Pass was up.
    bool &verificata = gate.stato().programma.PasswordAmministratoreVerificata;
    verificata = false;
    switch (gate.passwordStored()) {
    case AdminGate::Password::None: verificata = true; break;
    case AdminGate::Password::Occupato: break; // the operator gave up waiting: nothing ends
    case AdminGate::Password::Unknown: dialogs.exitProgram(); break;
    case AdminGate::Password::Set:
        forms.unload<F_Pass>();
        forms.setFactory<F_Pass>([&gate, &dialogs, mostraAvvio] { return new F_Pass(gate, dialogs, mostraAvvio); });
        forms.showModal<F_Pass>();
        forms.unload<F_Pass>(); // loaded anew next time
        break;
    }
    return verificata;
}

} // namespace vm::shared
