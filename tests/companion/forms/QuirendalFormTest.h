#pragma once

// A program of Quirendal's form tests: a program folder and an exchange folder in a temporary
// folder, the layout database where they put it, scripted dialogs behind the message service and
// the error routine, a form registry and the context the forms are made from.

#include "companion/Ambiente.h"
#include "companion/forms/QuirendalContext.h"
#include "companion/forms/QuirendalForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "core/IniFile.h"
#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vm::companion::test {

class QuirendalFormTest : public ::testing::Test
{
protected:
    QuirendalFormTest()
    {
        for (const char *sub : {"Condivisa", "Programma", "Archivi"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        ambiente = Ambiente::carica(percorso("Condivisa"), percorso("Programma"));
        // The plain picture of a layout without one, as the program folder holds it.
        QFile::copy(QStringLiteral(VM_SOURCE_DIR "/resources/nessunlogo.BMP"), percorso("Programma/nessunlogo.BMP"));
        ctx.printers = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(dir.path());
            return p;
        };
        ctx.fonts = [] { return QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New")}; };
        QuirendalForms::registerIn(ctx);
    }

    void TearDown() override
    {
        forms.unloadAll();
        settle();
        // The forms make the program folder the current folder; it goes with the test.
        QDir::setCurrent(m_cartellaCorrente);
    }

    QString percorso(const char *relativo) const { return dir.filePath(QString::fromUtf8(relativo)); }

    // Lets posted events run: deferred deletes, resizes, single-shot timers.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // Lets events run until the condition holds, for at most two seconds.
    static bool attendi(const std::function<bool()> &condizione)
    {
        QDeadlineTimer limite(2000);
        while (!condizione()) {
            if (limite.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    static void fotografa(QWidget *finestra, const QString &nome)
    {
        vm::test::TestPictures::save(finestra->grab(), nome + QStringLiteral(".png"));
    }
    db::Database stampe() const { return db::Database::open(ambiente.PercorsoDBStampe); }

    const QString m_cartellaCorrente = QDir::currentPath();
    QTemporaryDir dir;
    shared::StatoGlobale stato;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, stato};
    shared::GestoreErrori errori{stato, avvisi};
    ui::FormRegistry forms;
    Ambiente ambiente;
    QuirendalContext ctx{forms, dialogs, stato, errori, avvisi, ambiente};
};

} // namespace vm::companion::test
