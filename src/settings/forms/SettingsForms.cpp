#include "settings/forms/SettingsForms.h"

#include "settings/forms/F_Configurazioni.h"
#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/SettingsContext.h"

#include "ui/FormRegistry.h"

namespace vm::settings {

void SettingsForms::registerIn(SettingsContext &context)
{
    context.forms.setFactory<GestioneMultiAzienda>(
        std::function<GestioneMultiAzienda *()>([&context] { return new GestioneMultiAzienda(context); }));
    context.forms.setFactory<F_Configurazioni>(
        std::function<F_Configurazioni *()>([&context] { return new F_Configurazioni(context); }));
}

} // namespace vm::settings
