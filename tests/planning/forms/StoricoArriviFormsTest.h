#pragma once

// Support of the booking history's and the arrivals form's tests: the history's test archive,
// scripted dialogs, the forms registered as the program registers them, the PDF printer writing
// into a folder of the test, today fixed at 15/07/2025.

#include "planning/StoricoTestArchive.h"

#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviForms.h"

#include "support/GtestScriptedDialogs.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace vm::planning::test {

class StoricoArriviFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pdfDir.isValid());
        ctx.printers = [this] {
            reports::Printers printers({}, QString());
            printers.setPdfFolder(pdfDir.path());
            return printers;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        StoricoArriviForms::registerIn(ctx, commands);
    }
    void TearDown() override
    {
        forms.unloadAll();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        archivio.stato.consegne = {};
        archivio.stato.griglia = {};
    }
    // The form opened by the main window's command.
    template <class F>
    F &apri(const char *comando)
    {
        EXPECT_TRUE(commands.open(QString::fromLatin1(comando)));
        return *forms.find<F>();
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioStorico archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    PlanningContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    QTemporaryDir pdfDir;
};

} // namespace vm::planning::test
