#pragma once

// Support of the pay-TV windows' tests: the program's services over copies of the model
// archives, scripted dialogs, a form registry with the pay-TV link registered as the program
// registers it, and the stand-in client program installed as WebService.exe in the program
// folder on request.

#include "paytv/PayTvTestArchive.h"

#include "paytv/forms/PayTvContext.h"
#include "paytv/forms/PayTvForms.h"

#include "support/FlexGridMouse.h"
#include "support/GtestScriptedDialogs.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

namespace vm::paytv::test {

class PayTvFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PayTvForms::registerIn(ctx, services, commands);
        ctx.scambio.setTempi({20, 20000});
    }

    void TearDown() override
    {
        forms.unloadAll();
        // A client program still at work ends before its folder goes.
        QElapsedTimer attesa;
        attesa.start();
        while (ctx.scambio.clientInCorso() && attesa.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    QString programma(const QString &file) const { return archivio.dir.filePath(file); }

    // WebService.exe in the program folder, doing what the lines say (see FintoWebService.cpp);
    // its work is traced into traccia.txt.
    void client(const QStringList &righe) const
    {
        const QString exe = programma(QStringLiteral("WebService.exe"));
        if (!QFile::exists(exe)) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VM_FINTO_CLIENT), exe));
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QFile file(programma(QStringLiteral("FintoWebService.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&file);
        out << "archivio=" << archivio.stato.programma.PercorsoArchivioSky << '\n'
            << "traccia=" << programma(QStringLiteral("traccia.txt")) << '\n';
        for (const QString &riga : righe)
            out << riga << '\n';
    }

    // The client's runs: "<working folder>|<arguments>|<operation>" each.
    QStringList traccia() const
    {
        QFile file(programma(QStringLiteral("traccia.txt")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QStringList scambio() const
    {
        return archivio.righeSky(QStringLiteral("SELECT operazione, StatoApplicazione FROM TabellaConfigurazioniSky ORDER BY Indice"));
    }

    // The window shown and active, so that the focus and the keys work as for the operator.
    template <class F>
    F &attiva()
    {
        F &f = forms.show<F>();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        return f;
    }

    // A click on a cell of a list, as the operator's mouse makes it.
    static void click(ui::FlexGrid &grid, int row, int col = 1) { vm::test::clickCell(grid, row, col); }

    // The texts of a list's column, below its title.
    static QStringList colonna(const ui::FlexGrid &g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, c);
        return out;
    }

    // An entry chosen in a combo's list, as the operator opens it and picks.
    static void scegli(QComboBox &combo, const QString &voce)
    {
        combo.setFocus();
        combo.showPopup();
        QAbstractItemView *lista = combo.view();
        const int riga = combo.findText(voce);
        ASSERT_GE(riga, 0) << voce.toStdString();
        lista->setCurrentIndex(combo.model()->index(riga, 0));
        QTest::keyClick(lista, Qt::Key_Return);
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioSky archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainWindowServices services;
    frontdesk::MainCommandForms commands;
    PayTvContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
};

} // namespace vm::paytv::test
