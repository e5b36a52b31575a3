/*
 * Ties the settings forms to the rest of the program. One part gives the form registry a factory
 * for each form; the other fills the main window's commands and services with lambdas that show a
 * form, run a configuration command or start a maintenance job. Everything captures the same
 * context by reference, so the context must outlive the registry, the commands and the services.
 * The factories must be registered before a command or service asks for its form.
 */
#include "settings/forms/SettingsForms.h"

#include "settings/forms/Backup.h"
#include "settings/forms/CancellazioneDatiVecchi.h"
#include "settings/forms/F_CancellaBackupVecchi.h"
#include "settings/forms/F_Configurazioni.h"
#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/SalvataggioAutomatico.h"
#include "settings/forms/SettingsContext.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"

#include "shared/StatoGlobale.h"
#include "ui/FormRegistry.h"

namespace vm::settings {

namespace {

// Registers how to build F: nothing is created now, and the registry calls the lambda when it
// needs an instance.
template <class F>
void fabbrica(SettingsContext &context)
{
    context.forms.setFactory<F>(std::function<F *()>([&context] { return new F(context); }));
}

// A command of the configuration run on the form loaded without showing it (its load, the
// administrator gate included, runs first); a form the operator has open stays open.
void conConfigurazione(SettingsContext &context, void (F_Configurazioni::*comando)())
{
    // Must be read before load, after which the form counts as loaded in either case and the
    // operator's own window would be closed at the end.
    const bool aperta = context.forms.isLoaded<F_Configurazioni>();
    F_Configurazioni &form = context.forms.load<F_Configurazioni>();
    // Tested only after the load, because the gate that sets this flag runs during it. When the
    // password was not verified the command is skipped, but the form is still unloaded.
    if (context.stato.programma.PasswordAmministratoreVerificata)
        (form.*comando)();
    if (!aperta)
        context.forms.unload<F_Configurazioni>();
}

} // namespace

void SettingsForms::registerIn(SettingsContext &context)
{
    fabbrica<GestioneMultiAzienda>(context);
    fabbrica<F_Configurazioni>(context);
    fabbrica<Backup>(context);
    fabbrica<F_CancellaBackupVecchi>(context);
}

void SettingsForms::registerServices(SettingsContext &context, frontdesk::MainWindowServices &services,
                                     frontdesk::MainCommandForms &commands)
{
    commands.add(QStringLiteral("F_Configurazioni"), [&context](const auto &) { context.forms.show<F_Configurazioni>(); });
    commands.add(QStringLiteral("Backup"), [&context](const auto &) { context.forms.show<Backup>(); });
    // A new SalvataggioAutomatico serves each call, so the object itself carries nothing from one
    // check to the next.
    services.ControllaSalvataggioAutomatico = [&context] { SalvataggioAutomatico(context).ControllaSalvataggioAutomatico(); };
    services.BackupAutomatico = [&context] { return SalvataggioAutomatico(context).BackupAutomatico(); };
    services.Backup_Click = [&context] { conConfigurazione(context, &F_Configurazioni::Backup_Click); };
    services.Command3_Click = [&context] { conConfigurazione(context, &F_Configurazioni::Command3_Click); };
    services.mOttimizzazioneDatabase_Click = [&context] {
        return CancellazioneDatiVecchi(context).mOttimizzazioneDatabase_Click();
    };
}

} // namespace vm::settings
