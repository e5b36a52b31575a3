#pragma once

// A program of the authorities' form tests: the seeded archive, scripted dialogs behind the shared
// message service and the error routine, a form registry and the context the forms are made from;
// the booking form stood in for by a recorder.

#include "authorities/AuthoritiesTestArchive.h"

#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/AuthoritiesForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "core/FixedClock.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace vm::authorities::test {

class AuthoritiesFormTest : public ::testing::Test
{
protected:
    AuthoritiesFormTest()
    {
        archivio.stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
        ctx.multiAzienda = [this] { return multiAzienda; };
        ctx.aziendaSelezionata = &aziendaSelezionata;
        ctx.cartellaDesktop = archivio.dir.filePath(QStringLiteral("Desktop"));
        ctx.prenotazioneAperta = [this] { return prenotazioneAperta; };
        ctx.apriPrenotazione = [this] { prenotazioniAperte << archivio.stato.consegne.IndicePrenotazioneDaAprire; };
        AuthoritiesForms::registerIn(ctx, [this](const QString &nome, std::function<void()> apri) { comandi.insert(nome, apri); });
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
    static void esce(QWidget *box)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &e);
    }
    // The operator clicks a cell of a list (the list scrolled to its top).
    static void clicca(ui::FlexGrid *griglia, int riga, int colonna)
    {
        int x = 0, y = 0;
        for (int c = 0; c < colonna; ++c)
            x += griglia->colWidth(c) / 15;
        for (int r = 0; r < riga; ++r)
            y += griglia->rowHeight(r) / 15;
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, QPoint(x + 5, y + 5));
    }
    static void fotografa(QWidget *finestra, const QString &nome)
    {
        vm::test::TestPictures::save(finestra->grab(), nome + QStringLiteral(".png"));
    }

    vm::core::FixedClock oggi{vm::DateTime::fromDateTime(2024, 8, 1, 18, 5, 9)};
    AuthoritiesTestArchive archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    AuthoritiesContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    QHash<QString, std::function<void()>> comandi;
    bool multiAzienda = false;
    QString aziendaSelezionata;
    bool prenotazioneAperta = false;
    QList<std::int32_t> prenotazioniAperte;
};

} // namespace vm::authorities::test
