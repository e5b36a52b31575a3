#pragma once

// A program of the switchboard's form tests: the switchboard tests' archive, scripted dialogs
// behind the shared message service and the error routine, a form registry, the main window's
// services and commands, and the context the forms are made from; the booking form recorded.

#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/forms/SwitchboardContext.h"
#include "switchboard/forms/SwitchboardForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vm::switchboard::test {

class SwitchboardFormTest : public ::testing::Test
{
protected:
    SwitchboardFormTest()
    {
        ctx.printers = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(archivio.dir.path());
            return p;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        ctx.lineaCentralino = [] { return nullptr; };
        ctx.prenotazioneAperta = [this] { return prenotazioneAperta; };
        ctx.apriPrenotazione = [this] { aperte << archivio.stato.consegne.IndicePrenotazioneDaAprire; };
        SwitchboardForms::registerIn(ctx, servizi, comandi);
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

    // The operator clicks a row of a list (row 0: the titles).
    static void clicca(vm::ui::FlexGrid *griglia, int riga, bool doppio = false)
    {
        int y = 0;
        for (int r = 0; r < riga; ++r)
            y += griglia->rowHeight(r) / 15;
        const QPoint punto(griglia->colWidth(0) / 15 + 20, y + 5);
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, punto);
        if (doppio)
            QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, punto);
    }
    // The texts of a column of a list, below its titles.
    static QStringList colonna(const vm::ui::FlexGrid *griglia, int c)
    {
        QStringList valori;
        for (int r = 1; r < griglia->rows(); ++r)
            valori << griglia->textMatrix(r, c);
        return valori;
    }
    static void fotografa(QWidget *finestra, const QString &nome)
    {
        vm::test::TestPictures::save(finestra->grab(), nome + QStringLiteral(".png"));
    }

    vm::core::FixedClock oggi{vm::DateTime::fromDateTime(2026, 12, 18, 10, 0)};
    ArchivioCentralino archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainWindowServices servizi;
    frontdesk::MainCommandForms comandi;
    SwitchboardContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    bool prenotazioneAperta = false;
    QList<std::int32_t> aperte;
};

} // namespace vm::switchboard::test
