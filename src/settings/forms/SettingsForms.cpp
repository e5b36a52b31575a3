#include "settings/forms/SettingsForms.h"

#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/SettingsContext.h"

#include "ui/FormRegistry.h"

namespace vm::settings {

void SettingsForms::registerIn(SettingsContext &context)
{
    context.forms.setFactory<GestioneMultiAzienda>(
        std::function<GestioneMultiAzienda *()>([&context] { return new GestioneMultiAzienda(context); }));
}

} // namespace vm::settings
