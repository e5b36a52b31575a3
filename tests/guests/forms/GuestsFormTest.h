#pragma once

// A program of the registry's form tests: a seeded archive, scripted dialogs behind the shared
// message service and the error routine, the province table, a form registry and the context the
// forms are made from; the desktop's address opener and the beep recorded.

#include "guests/GuestsTestArchive.h"

#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "authorities/ElencoProvince.h"
#include "core/FixedClock.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

namespace vm::guests::test {

class GuestsFormTest : public ::testing::Test
{
protected:
    GuestsFormTest()
    {
        province.CaricaTabellaProvince();
        archivio.stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
        ctx.printers = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(archivio.dir.path());
            return p;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        ctx.apriIndirizzo = [this](const QUrl &url) {
            aperti << url;
            return true;
        };
        ctx.segnaleAcustico = [this] { ++beep; };
        ctx.gestioneSpiaggia = [this] { return spiaggia; };
        GuestsForms::registerIn(ctx);
    }

    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    // Lets posted events run: deferred deletes, resizes, single-shot timers.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The focus arriving in a box, or leaving it, as the window system reports it.
    static void entra(QWidget *box)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &e);
    }
    static void esce(QWidget *box)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &e);
    }
    // A picture of the window among the tests' pictures, to look at.
    static void fotografa(QWidget *finestra, const QString &nome)
    {
        vm::test::TestPictures::save(finestra->grab(), nome + QStringLiteral(".png"));
    }

    vm::core::FixedClock oggi{vm::DateTime::fromDateTime(2025, 7, 1, 10, 0)};
    GuestsTestArchive archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    authorities::ElencoProvince province;
    ui::FormRegistry forms;
    GuestsContext ctx{forms, dialogs, archivio.stato, errori, avvisi, province};
    QList<QUrl> aperti;
    int beep = 0;
    bool spiaggia = false;
};

} // namespace vm::guests::test
