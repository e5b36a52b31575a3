#pragma once

// Support of the tests of the ISTAT and room situation prints: the program's services over a copy
// of the model archive (every table the prints read), scripted dialogs, the windows registered as
// the program registers them (a company print carrying the company's letterhead), printers that
// write PDF files into a temporary folder.

#include "authorities/IstatTestArchive.h"

#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/AuthoritiesForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/PdfStampe.h"
#include "support/TestPictures.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace vm::authorities::test {

class StampeAutoritaTest : public ::testing::Test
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
        ctx.intestazioneAzienda = [this](const QString &codice) {
            settings::MultiAzienda azienda(archivio.stato, errori, avvisi);
            azienda.ImpostaDatiAzienda(codice);
            return settings::IntestazioneStampa::letterhead(azienda);
        };
        AuthoritiesForms::registerIn(ctx, {});
    }

    void TearDown() override
    {
        forms.unloadAll();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // A click on a cell of a grid, as the operator's mouse makes it.
    static void click(ui::FlexGrid &grid, int row, int col)
    {
        int top = 0, left = 0;
        for (int r = 0; r < row; ++r)
            top += grid.rowHeight(r);
        for (int c = 0; c < col; ++c)
            left += grid.colWidth(c);
        const QPointF at(ui::Twips::toPixels(left + grid.colWidth(col) / 2), ui::Twips::toPixels(top + grid.rowHeight(row) / 2));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &event);
        }
    }

    static QString pdfText(const QString &pdf) { return vm::test::pdfText(pdf); }
    // The PDF file of the last print to the PDF printer; "" when none.
    QString pdfStampato() const { return vm::test::pdfStampato(dialogs.texts()); }

    // A picture of the window among the tests' pictures, to be looked at.
    static void screenshot(QWidget &window, const QString &name) { vm::test::TestPictures::save(window.grab(), name); }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioIstat archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    AuthoritiesContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    bool multiAzienda = false;
    QString aziendaSelezionata;
    QTemporaryDir pdfDir;
};

} // namespace vm::authorities::test
