/*
 * Both tests build a ControlloPermessi from the current state for a single question and pass its
 * answer through esito, which shows the refusal if needed and returns the answer unchanged.
 */
#include "shared/forms/VerificaPermesso.h"

namespace vm::shared {

namespace {

bool esito(bool consentito, vm::ui::Dialogs &dialogs)
{
    if (!consentito)
        dialogs.message(ControlloPermessi::messaggioNegato(), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    return consentito;
}

} // namespace

bool VerificaPermesso(const StatoGlobale &stato, ControlloPermessi::Area area, ControlloPermessi::Azione azione,
                      vm::ui::Dialogs &dialogs)
{
    return esito(ControlloPermessi(stato).consente(area, azione), dialogs);
}

bool VerificaAmministrazione(const StatoGlobale &stato, vm::ui::Dialogs &dialogs)
{
    return esito(ControlloPermessi(stato).amministrazione(), dialogs);
}

} // namespace vm::shared
