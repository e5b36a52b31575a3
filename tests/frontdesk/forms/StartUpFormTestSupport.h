#pragma once

// A program of the start-up tests: its own shared state, scripted dialogs, error routine, form
// registry and context, over a temporary home; and archives copied from one built per program.

#include "frontdesk/StartUpTestSupport.h"
#include "frontdesk/forms/Avvio.h"
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"
#include "frontdesk/forms/StartUpContext.h"
#include "frontdesk/forms/StartUpForms.h"
#include "frontdesk/StartUpFiles.h"

#include "support/GtestScriptedDialogs.h"

#include "reports/Printers.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vm::frontdesk::test {

class StartUpProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctx.programFolder = home.program();
        ctx.documentsFolder = home.documents();
        ctx.sharedFolder = home.shared();
        ctx.printers = [] { return reports::Printers({}, QString()); };
        StartUpForms::registerIn(ctx);
    }

    // A copy of the suite's archive in Archivi, named by Percorso.txt.
    QString useArchive()
    {
        const QString path = home.archive();
        EXPECT_TRUE(BuiltArchive::copyTo(path));
        StartUpFiles::writeLine(StartUpFiles::percorsoFile(home.program()), path);
        return path;
    }

    // The same, with the room board's grid of 4 rows and 6 columns.
    QString useBoardArchive()
    {
        const QString path = useArchive();
        setSetting(path, QStringLiteral("Righe"), 4);
        setSetting(path, QStringLiteral("Colonne"), 6);
        return path;
    }

    F_AvvioSelezioneUtente &start()
    {
        F_AvvioSelezioneUtente &form = forms.show<F_AvvioSelezioneUtente>();
        settle();
        return form;
    }
    F_AvvioSelezioneUtente *startForm() const { return forms.find<F_AvvioSelezioneUtente>(); }
    Avvio *mainWindow() const { return forms.find<Avvio>(); }

    // Lets posted events run: resizes, deferred deletes, single-shot timers.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // A name chosen in the list, as a click on it does.
    static void choose(F_AvvioSelezioneUtente &form, const QString &name)
    {
        const int at = form.Utente->findText(name);
        ASSERT_GE(at, 0) << name.toStdString();
        form.Utente->setCurrentIndex(at);
        form.Utente_Click();
    }

    Avvio &loginAs(const QString &name)
    {
        F_AvvioSelezioneUtente &form = start();
        if (name != form.Utente->currentText())
            choose(form, name);
        form.Accedi->click();
        settle();
        Avvio *avvio = mainWindow();
        EXPECT_NE(avvio, nullptr);
        return *avvio;
    }

    TempHome home;
    shared::StatoGlobale stato;
    ui::GtestScriptedDialogs dialogs;
    AvvisiSilenziosi avvisi;
    shared::GestoreErrori errori{stato, avvisi};
    ui::FormRegistry forms;
    StartUpContext ctx{forms, dialogs, stato, errori};
};

} // namespace vm::frontdesk::test
