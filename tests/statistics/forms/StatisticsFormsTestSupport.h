#pragma once

// Support of the statistics windows' tests: the program's services over a copy of the archive of
// the creation run, scripted dialogs, a form registry with the statistics windows registered,
// printers that write PDF files into a temporary folder, and the operator's ways with combos.

#include "statistics/StatisticsTestArchive.h"

#include "statistics/forms/StatisticsContext.h"
#include "statistics/forms/StatisticsForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/PdfStampe.h"
#include "support/TestPictures.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/Variabili.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vm::statistics::test {

class StatisticsFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pdfDir.isValid());
        ctx.multiAzienda = [this] { return multiAzienda; };
        ctx.aziendaSelezionata = &aziendaSelezionata;
        ctx.printers = [this] {
            reports::Printers printers({}, QString());
            printers.setPdfFolder(pdfDir.path());
            return printers;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        StatisticsForms::registerIn(ctx, commands);
    }

    void TearDown() override
    {
        forms.unloadAll();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The operator picks the entry with that text from the combo's list.
    static void scegli(QComboBox &combo, const QString &testo)
    {
        const int indice = combo.findText(testo);
        ASSERT_GE(indice, 0) << testo.toStdString() << " is not in the list of " << combo.objectName().toStdString();
        ASSERT_TRUE(combo.isEnabled()) << combo.objectName().toStdString();
        combo.setCurrentIndex(indice);
        emit combo.activated(indice);
    }

    shared::Variabili variabili() { return shared::Variabili(archivio.stato, errori); }

    // A picture of the window among the tests' pictures, to be looked at.
    static void screenshot(QWidget &window, const QString &name) { vm::test::TestPictures::save(window.grab(), name); }

    ArchivioStatistiche archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    StatisticsContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    bool multiAzienda = false;
    QString aziendaSelezionata;
    QTemporaryDir pdfDir;
};

} // namespace vm::statistics::test
