#pragma once

// A program of the restaurant's form tests: the restaurant tests' archive, scripted dialogs behind
// the shared message service and the error routine, a form registry, the main window's commands,
// and the context the forms are made from; today fixed at 11/12/2026.

#include "restaurant/RestaurantTestArchive.h"

#include "restaurant/forms/F_PrenotazioniRistorante.h"
#include "restaurant/forms/RestaurantContext.h"
#include "restaurant/forms/RestaurantForms.h"

#include "support/GtestScriptedDialogs.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vm::restaurant::test {

class RestaurantFormTest : public ::testing::Test
{
protected:
    RestaurantFormTest()
    {
        ctx.printers = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(archivio.dir.path());
            return p;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        RestaurantForms::registerIn(ctx, comandi);
    }

    void TearDown() override
    {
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

    // The form as the main window's restaurant button opens it, shown and active.
    F_PrenotazioniRistorante &apri()
    {
        EXPECT_TRUE(comandi.open(QStringLiteral("F_PrenotazioniRistorante")));
        F_PrenotazioniRistorante *f = forms.find<F_PrenotazioniRistorante>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        settle();
        return *f;
    }

    // The operator clicks a row of a list (row 0: the titles).
    static void clicca(vm::ui::FlexGrid *griglia, int riga)
    {
        int y = 0;
        for (int r = 0; r < riga; ++r)
            y += griglia->rowHeight(r) / 15;
        int x = 0;
        for (int c = 0; c <= 1; ++c)
            x += griglia->colWidth(c) / 15;
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, QPoint(x - 10, y + 5));
    }
    static QStringList colonna(const vm::ui::FlexGrid *griglia, int c)
    {
        QStringList valori;
        for (int r = 1; r < griglia->rows(); ++r)
            valori << griglia->textMatrix(r, c);
        return valori;
    }
    static int rigaDi(const vm::ui::FlexGrid *griglia, const QString &nome)
    {
        for (int r = 1; r < griglia->rows(); ++r)
            if (griglia->textMatrix(r, RicercaPrenotazioni::CRagSociale) == nome)
                return r;
        return -1;
    }
    QStringList righeTabella(const QString &sql) const
    {
        QStringList righe;
        db::Recordset rs = archivio.db().openRecordset(sql);
        for (; !rs.eof(); rs.moveNext())
            righe << rs.value(0).toString();
        return righe;
    }

    vm::core::FixedClock oggi{vm::DateTime::fromDateTime(2026, 12, 11, 10, 0)};
    ArchivioRistorante archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms comandi;
    RestaurantContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
};

} // namespace vm::restaurant::test
