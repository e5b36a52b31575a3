/*
 * Sets up the chart's services for a test and gives the tests hands and eyes on the grid. SetUp
 * fills the archive, points the printers at the temporary folder and registers the booking and
 * chart forms; apri() then opens the chart through the same command registry. The gestures are
 * real mouse events sent to the grid's viewport, and the readers return cell colours or the text
 * of the printed PDF. TearDown unloads the forms before the members they work with are destroyed.
 */
#pragma once

// Support of the occupancy chart's form tests: the program's services over a copy of the model
// archive with rooms 12, 14 and 15 on floor 1, the booking form registered as the program
// registers it, scripted dialogs, printers that write PDF files into a temporary folder, and
// today fixed at 10/06/2024 (a Monday).

#include "planning/PlanningChartTestArchive.h"

#include "planning/forms/F_GraficoPresenze.h"
#include "planning/forms/PlanningChartContext.h"
#include "planning/forms/PlanningChartForms.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"

#include "support/GtestScriptedDialogs.h"
#include "support/PdfStampe.h"
#include "support/TestPictures.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vm::planning::test {

// One archive state, one form registry and one set of scripted dialogs are shared by the chart and
// the booking form, so a hand-over from one can be seen in the other.
class PlanningChartFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pdfDir.isValid());
        archivio.stato.configurazione.IvaPrenotazioni = 10;
        archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
        int x = 1;
        for (const char *camera : {"12", "14", "15"})
            archivio.camera(QString::fromLatin1(camera), 1, x++, 1, QStringLiteral("DBL"));
        // Builds a new set of printers at each call, writing into the test's own folder. It
        // captures the fixture, so it is valid only as long as the fixture lives.
        auto stampanti = [this] {
            reports::Printers printers({}, QString());
            printers.setPdfFolder(pdfDir.path());
            return printers;
        };
        ctx.printers = stampanti;
        prenotazioni.printers = stampanti;
        archivio.stato.stampanti.StampanteDocsTrovata = true;
        archivio.stato.stampanti.StampanteDocs = reports::Printers::pdfPrinterName();
        bookings::BookingsForms::registerIn(prenotazioni, commands);
        PlanningChartForms::registerIn(ctx, commands, &prenotazioni);
    }

    void TearDown() override
    {
        // The forms go first, and settle() carries out their deferred deletion while the archive,
        // dialogs and contexts still exist. The hand-over state is cleared last, after the forms
        // can no longer write to it.
        forms.unloadAll();
        settle();
        archivio.stato.consegne = {};
    }

    static void settle()
    {
        // Deferred deletions are sent explicitly because processEvents() alone may leave them
        // pending. Handling events can post new ones, hence several rounds.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The chart as the main window's "Planning" opens it, shown and active.
    F_GraficoPresenze &apri()
    {
        commands.open(QStringLiteral("F_GraficoPresenze"));
        F_GraficoPresenze *f = forms.find<F_GraficoPresenze>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        QApplication::setActiveWindow(f);
        settle();
        return *f;
    }

    // The period typed in and "Aggiorna".
    static void periodo(F_GraficoPresenze &f, const char *dal, const char *al)
    {
        f.DataInizio->setText(QString::fromLatin1(dal));
        f.DataFine->setText(QString::fromLatin1(al));
        f.Aggiorna->click();
    }

    // Skips the two heading rows and compares the room column as text; gives -1 when the chart
    // does not show the room.
    static int riga(const F_GraficoPresenze &f, const QString &camera)
    {
        for (int r = 2; r < f.Griglia->rows(); ++r)
            if (f.Griglia->textMatrix(r, 1) == camera)
                return r;
        return -1;
    }

    // Adds up the sizes in twips and converts once at the end, so rounding does not pile up. The
    // centre of column 2, for example, is the width of column 0 plus 800 plus 150. No scroll
    // offset is taken into account.
    static QPointF centro(const ui::FlexGrid &grid, int row, int col)
    {
        int top = 0, left = 0;
        for (int r = 0; r < row; ++r)
            top += grid.rowHeight(r);
        for (int c = 0; c < col; ++c)
            left += grid.colWidth(c);
        return {double(ui::Twips::toPixels(left + grid.colWidth(col) / 2)), double(ui::Twips::toPixels(top + grid.rowHeight(row) / 2))};
    }

    // The operator's drag: the button pressed on one cell and released on another.
    static void trascina(ui::FlexGrid &grid, int rigaDa, int colDa, int rigaA, int colA)
    {
        const QPointF da = centro(grid, rigaDa, colDa), a = centro(grid, rigaA, colA);
        QMouseEvent premi(QEvent::MouseButtonPress, da, grid.viewport()->mapToGlobal(da), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &premi);
        // A single move goes straight to the last cell, so the cells between receive no event of
        // their own. During a move no button changes but the left one is still held.
        QMouseEvent muovi(QEvent::MouseMove, a, grid.viewport()->mapToGlobal(a), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &muovi);
        QMouseEvent rilascia(QEvent::MouseButtonRelease, a, grid.viewport()->mapToGlobal(a), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &rilascia);
    }

    // A press and release on one cell, sent as a drag of no length.
    static void clicca(ui::FlexGrid &grid, int row, int col) { trascina(grid, row, col, row, col); }

    // Both ends are included: columns 2 to 7 give six colours.
    static QList<int> colori(const F_GraficoPresenze &f, int r, int da, int a)
    {
        QList<int> out;
        for (int c = da; c <= a; ++c)
            out << f.Griglia->cellBackColor(r, c);
        return out;
    }

    // The file is found through the messages shown, so the result is empty as long as no print has
    // been announced.
    QString pdfStampato() const { return vm::test::pdfStampato(dialogs.texts()); }

    // Reads the count after "Pages:" in the output of pdfinfo, or gives -1 when there is no such
    // line.
    static int pdfPagine(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(p.waitForFinished(60000));
        for (const QString &linea : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (linea.startsWith(QStringLiteral("Pages:")))
                return linea.mid(6).trimmed().toInt();
        return -1;
    }

    static QString testoPagina(const QString &pdf, int pagina)
    {
        QProcess p;
        const QString n = QString::number(pagina);
        // The same number as first and last page limits the text to that page, and the final dash
        // sends it to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The members are built in this order and later ones take references to earlier ones: avvisi
    // needs dialogs and archivio, errori needs avvisi, and both contexts need all of these and
    // forms.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2024, 6, 10, 9, 30)};
    ArchivioPlanning archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    PlanningChartContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    bookings::BookingsContext prenotazioni{forms, dialogs, archivio.stato, errori, avvisi};
    QTemporaryDir pdfDir;
};

} // namespace vm::planning::test
