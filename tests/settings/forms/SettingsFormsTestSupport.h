#pragma once

// Support of the settings forms' tests: the archives of the settings tests with a form registry,
// the scripted dialog service and the settings context over them.

#include "settings/SettingsTestSupport.h"
#include "settings/forms/SettingsContext.h"
#include "settings/forms/SettingsForms.h"

#include "shared/ControlloPermessi.h"

#include "support/GtestScriptedDialogs.h"

#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QEvent>

namespace vm::settings::test {

class SettingsForm : public SettingsArchive
{
protected:
    void SetUp() override
    {
        SettingsArchive::SetUp();
        SettingsForms::registerIn(ctx);
    }
    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    // The logged-in user: the administrator, or a user who has not passed the administrator gate.
    void accedi(const QString &utente, bool gateSuperato = false)
    {
        stato.programma.UtenteCorrente = utente;
        stato.programma.UtenteAmministratore = shared::ControlloPermessi::isAmministratore(utente);
        stato.programma.PasswordAmministratoreVerificata = stato.programma.UtenteAmministratore || gateSuperato;
    }

    // Lets posted events run: deferred deletes, single-shot timers.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    ui::GtestScriptedDialogs dialogs;
    ui::FormRegistry forms;
    SettingsContext ctx{forms, dialogs, stato, errori, avvisi};
};

} // namespace vm::settings::test
