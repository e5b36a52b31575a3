#pragma once

// Support of the room-service forms' tests: the program's services over a copy of the model
// archive (two room types, four rooms), scripted dialogs, a form registry with the room-service
// forms registered as the program registers them, printers that write PDF files into a temporary
// folder, the booking form and the guest record stood in for by recorders, and today fixed at
// 11/08/2024.

#include "roomservice/RoomServiceTestArchive.h"

#include "roomservice/forms/RoomServiceContext.h"
#include "roomservice/forms/RoomServiceForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/PdfStampe.h"
#include "support/TestPictures.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/AvvisiForm.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <stdexcept>

#include <gtest/gtest.h>

namespace vm::roomservice::test {

class RoomServiceFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pdfDir.isValid());
        archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
        archivio.tipologia(QStringLiteral("SGL"), QStringLiteral("Singola"), 0xFFC000);
        int x = 1;
        for (const char *camera : {"101", "102", "103"})
            archivio.camera(QString::fromLatin1(camera), 1, x++, 1, QStringLiteral("DBL"));
        archivio.camera(QStringLiteral("201"), 2, 1, 1, QStringLiteral("SGL"));
        ctx.printers = [this] {
            reports::Printers printers({}, QString());
            printers.setPdfFolder(pdfDir.path());
            return printers;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        ctx.apriPrenotazione = [this] { prenotazioniAperte << archivio.stato.consegne.IndicePrenotazioneDaAprire; };
        ctx.apriSchedaAnagrafica = [this] { anagraficheAperte << archivio.stato.consegne.IndiceAnagraficaDaAprire; };
        RoomServiceForms::registerIn(ctx, commands);
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("vm::reports::ReportPreview"))
                delete w;
        forms.unloadAll();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The form as the main window's command opens it, shown and active.
    template <class F>
    F &apri(const char *nome)
    {
        commands.open(QString::fromLatin1(nome));
        F *f = forms.find<F>();
        if (!f)
            throw std::runtime_error(std::string("not open: ") + nome);
        attiva(*f);
        return *f;
    }

    // The window shown and active, so that the focus and the keys work as for the operator.
    static void attiva(QWidget &finestra)
    {
        finestra.activateWindow();
        QApplication::setActiveWindow(&finestra);
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &finestra);
    }

    // The operator leaves a box for another control.
    static void esce(QWidget *box)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &e);
    }

    static QPointF centroCella(const ui::FlexGrid &grid, int row, int col)
    {
        int top = 0, left = 0;
        for (int r = 0; r < row; ++r)
            top += grid.rowHeight(r);
        for (int c = 0; c < col; ++c)
            left += grid.colWidth(c);
        return {double(ui::Twips::toPixels(left + grid.colWidth(col) / 2)), double(ui::Twips::toPixels(top + grid.rowHeight(row) / 2))};
    }

    // A click (or a double click) on a cell, as the operator's mouse makes it.
    static void clicca(ui::FlexGrid &grid, int row, int col, bool doppio = false)
    {
        const QPointF at = centroCella(grid, row, col);
        QList<QEvent::Type> tipi{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
        if (doppio)
            tipi << QEvent::MouseButtonDblClick << QEvent::MouseButtonRelease;
        for (const QEvent::Type t : tipi) {
            QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    }

    static QStringList colonna(const ui::FlexGrid &g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, c);
        return out;
    }

    QString notice() const
    {
        const auto *box = forms.find<shared::MessaggioBox>();
        return box ? box->Scritta->toPlainText() : QString();
    }

    QString pdfStampato() const { return vm::test::pdfStampato(dialogs.texts()); }
    static QString pdfText(const QString &pdf) { return vm::test::pdfText(pdf); }
    static void screenshot(QWidget &window, const QString &name) { vm::test::TestPictures::save(window.grab(), name); }

    double opzione(const char *chiave) const
    {
        return archivio.db()
            .scalar(QStringLiteral("SELECT ValoreNumerico FROM Variabili WHERE NomeVar = ?"), {QString::fromLatin1(chiave)})
            .toDouble();
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2024, 8, 11, 9, 30)};
    ArchivioServizio archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    RoomServiceContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    QList<std::int32_t> prenotazioniAperte;
    QList<std::int32_t> anagraficheAperte;
    QTemporaryDir pdfDir;
};

} // namespace vm::roomservice::test
