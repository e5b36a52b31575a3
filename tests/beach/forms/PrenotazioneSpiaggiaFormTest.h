#pragma once

// A program of the beach booking form's tests: the beach tests' archive with a price list and
// two places in the layout, scripted dialogs behind the shared message service and the error
// routine, a form registry, the main window's commands and the form's context; today 15/07/2025.

#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaContext.h"
#include "beach/forms/PrenotazioneSpiaggiaForms.h"

#include "support/GtestScriptedDialogs.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace vm::beach::test {

class PrenotazioneSpiaggiaFormTest : public ::testing::Test
{
protected:
    PrenotazioneSpiaggiaFormTest()
    {
        ctx.printers = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(archivio.dir.path());
            return p;
        };
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        PrenotazioneSpiaggiaForms::registerIn(ctx, comandi);
        archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                      {{"Attrezzatura", QStringLiteral("Lettino")}, {"CodiceAttrezzatura", QStringLiteral("LET")}});
        archivio.listino(QStringLiteral("01"), QStringLiteral("Articolo"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(31, 8, 2025),
                         QStringLiteral("01"), 15);
        archivio.listino(QStringLiteral("LET"), QStringLiteral("Attrezzatura"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(31, 8, 2025),
                         QStringLiteral("01"), 5);
    }

    void TearDown() override
    {
        forms.unloadAll();
        settle();
        for (auto &riga : archivio.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia)
            riga = {};
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The map hands over places, row 1 up.
    void consegnaPosti(const QList<PostoPrenotazioneSpiaggia> &posti)
    {
        auto &elenco = archivio.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
        for (int i = 0; i < posti.size(); ++i)
            elenco[std::size_t(i + 1)] = {posti[i].codice, posti[i].numero, posti[i].dal, posti[i].al};
    }

    // The form as its command opens it, shown and active.
    F_PrenotazioneSpiaggia &apri()
    {
        EXPECT_TRUE(comandi.open(QStringLiteral("F_PrenotazioneSpiaggia")));
        F_PrenotazioneSpiaggia *f = forms.find<F_PrenotazioneSpiaggia>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        settle();
        return *f;
    }

    // The operator types a line of the selected place: the days come from the place when their
    // boxes get the focus, Enter moves on; the sector is chosen from its list. A `qta` is typed over
    // the "1" the box proposes.
    static void rigaDigitata(F_PrenotazioneSpiaggia &f, const QString &codice, const QString &listino = QStringLiteral("Estate"),
                             const QString &qta = QString())
    {
        f.Listino->setFocus();
        f.Listino->setEditText(listino);
        f.DalAttrezzatura->setFocus();
        QTest::keyClick(f.DalAttrezzatura, Qt::Key_Return);
        QTest::keyClick(f.AlAttrezzatura, Qt::Key_Return);
        f.Codice->setFocus();
        f.Codice->setText(codice);
        QTest::keyClick(f.Codice, Qt::Key_Return);
        QTest::keyClick(f.Descrizione, Qt::Key_Return);
        f.Settore->setCurrentIndex(f.Settore->findText(QStringLiteral("A")));
        f.Settore_Click();
        QTest::keyClick(f.Settore, Qt::Key_Return);
        if (!qta.isEmpty())
            digita(f.Qta, qta);
        QTest::keyClick(f.Qta, Qt::Key_Return);
        QTest::keyClick(f.PrezzoUnitario, Qt::Key_Return);
        QTest::keyClick(f.Prezzo, Qt::Key_Return);
        QTest::keyClick(f.Iva, Qt::Key_Return);
    }

    // The operator types into a box of the form: the window active, the focus given (the box's own
    // handling of it run), its text selected, then the keys; an empty text deletes the text.
    static void digita(QLineEdit *box, const QString &testo)
    {
        QWidget *finestra = box->window();
        finestra->activateWindow();
        QApplication::setActiveWindow(finestra);
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        box->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, testo);
    }

    static QStringList schede(const F_PrenotazioneSpiaggia &f)
    {
        QStringList testi;
        for (int i = 0; i < f.TabArticoli->count(); ++i)
            testi << f.TabArticoli->tabText(i);
        return testi;
    }

    std::int64_t conta(const QString &sql, const db::Params &params = {}) const { return archivio.conta(sql, params); }

    core::FixedClock oggi{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioSpiaggia archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms comandi;
    PrenotazioneSpiaggiaContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
};

} // namespace vm::beach::test
