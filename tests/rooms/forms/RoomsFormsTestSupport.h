#pragma once

// Support of the rooms windows' tests: the program's services over a copy of the model archive,
// scripted dialogs, a form registry with the rooms windows registered, printers that write PDF
// files into a temporary folder, and the mouse and keys on a grid's cells.

#include "rooms/RoomsTestArchive.h"

#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/RoomsForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vm::rooms::test {

class RoomsFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pdfDir.isValid());
        ctx.multiAzienda = [this] { return multiAzienda; };
        ctx.printers = [this] {
            reports::Printers printers({}, QString());
            printers.setPdfFolder(pdfDir.path());
            return printers;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), resourcesFolder());
        RoomsForms::registerIn(ctx, commands);
    }

    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    // The report templates as the build installs them.
    static QString resourcesFolder() { return QStringLiteral(VM_RESOURCES_DIR "/reports"); }

    // Lets posted events run: deferred deletes, single-shot timers.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The timed notice shown, "" when none is up.
    QString notice() const
    {
        const auto *box = forms.find<shared::MessaggioBox>();
        return box ? box->Scritta->toPlainText() : QString();
    }

    // The centre of a cell in the grid's window, in pixels.
    static QPoint cellCentre(const ui::FlexGrid &grid, int row, int col)
    {
        int top = 0, left = 0;
        for (int r = grid.topRow(); r < row; ++r)
            top += grid.rowHeight(r);
        for (int r = 0; r < grid.fixedRows(); ++r)
            top += grid.rowHeight(r);
        for (int c = grid.leftCol(); c < col; ++c)
            left += grid.colWidth(c);
        for (int c = 0; c < grid.fixedCols(); ++c)
            left += grid.colWidth(c);
        return {ui::Twips::toPixels(left + grid.colWidth(col) / 2), ui::Twips::toPixels(top + grid.rowHeight(row) / 2)};
    }

    static void mouse(ui::FlexGrid &grid, QEvent::Type type, int row, int col, Qt::MouseButtons buttons)
    {
        const QPointF at = cellCentre(grid, row, col);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &event);
    }

    // A click on a cell, as the operator's mouse makes it.
    static void click(ui::FlexGrid &grid, int row, int col)
    {
        mouse(grid, QEvent::MouseButtonPress, row, col, Qt::LeftButton);
        mouse(grid, QEvent::MouseButtonRelease, row, col, Qt::NoButton);
    }

    // A drag with the left button from one cell to another.
    static void drag(ui::FlexGrid &grid, int fromRow, int fromCol, int toRow, int toCol)
    {
        mouse(grid, QEvent::MouseButtonPress, fromRow, fromCol, Qt::LeftButton);
        mouse(grid, QEvent::MouseMove, toRow, toCol, Qt::LeftButton);
        mouse(grid, QEvent::MouseButtonRelease, toRow, toCol, Qt::NoButton);
    }

    // A picture of the window among the tests' pictures, to be looked at.
    static void screenshot(QWidget &window, const QString &name) { vm::test::TestPictures::save(window.grab(), name); }

    // The text of a PDF as `pdftotext -layout` gives it.
    static QString pdfText(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The PDF file named by the last "Stampa salvata nel file: " message.
    QString pdfStampato() const
    {
        const QStringList texts = dialogs.texts();
        for (auto it = texts.crbegin(); it != texts.crend(); ++it)
            if (it->startsWith(QStringLiteral("Stampa salvata nel file: ")))
                return it->mid(int(qstrlen("Stampa salvata nel file: ")));
        return QString();
    }

    RoomsArchive archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    RoomsContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    bool multiAzienda = false;
    QTemporaryDir pdfDir;
};

} // namespace vm::rooms::test
