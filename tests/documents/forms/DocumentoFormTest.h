#pragma once

// The document form on a test archive: the document tables, the registry, the towns, the price
// list and the remembered options; the VAT table at its defaults (slot 1 = 20, slot 2 = 10 ...);
// the numbering group "Fatturazione" of "Fattura" and "Fattura Differita"; a fixed today
// (15/03/2025); the administrator logged in; scripted dialogs behind every message; the beep
// counted and the print requests recorded.

#include "documents/DocumentsTestArchive.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"

#include "support/CasiAltraPostazione.h"
#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "documents/AliquoteIva.h"
#include "core/FixedClock.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "reports/TemplateLocator.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace vm::documents::test {

class DocumentoFormTest : public ::testing::Test
{
protected:
    DocumentoFormTest()
    {
        const vm::archive::LockRetry noRetry(0, {});
        for (const char *tabella : {"Righe", "Variabili", "TabellaAnagrafiche", "TabellaCodiciComuni", "TabellaListinoAccessori",
                                    "ConfigurazioneMultiAzienda"})
            vm::archive::TableProcedure(archivio.db, noRetry).apply(*vm::archive::TableCatalogue::find(QString::fromLatin1(tabella)));
        stato().fattura.AliquoteIva = AliquoteIva::Predefinite;
        stato().configurazione.SiglaImposta = QStringLiteral("Iva");
        stato().configurazione.DescrizioneImposta = QStringLiteral("Iva");
        stato().programma.UtenteCorrente = QStringLiteral("Amministratore");
        archivio.gruppo(QStringLiteral("Fatturazione"), 0, QStringLiteral("Fattura"));
        archivio.gruppo(QStringLiteral("Fatturazione"), 1, QStringLiteral("Fattura Differita"));
        ctx.printers = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(archivio.dir.path());
            return p;
        };
        ctx.segnaleAcustico = [this] { ++beep; };
        // The print: the templates of the source tree, PDF files into the temporary folder.
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        stato().stampanti.StampantePdf = reports::Printers::pdfPrinterName();
        DocumentForms::registerIn(ctx);
    }

    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    shared::StatoGlobale &stato() { return archivio.stato; }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    DocumentoNew_E &apri()
    {
        DocumentoNew_E &f = forms.show<DocumentoNew_E>();
        settle();
        return f;
    }

    // Invoice 1 of 02/01/2025 (Rossi, Via Prima) with one line, loaded into the active form; its
    // header's key in `fatturaUno`.
    DocumentoNew_E &apriFatturaUno()
    {
        fatturaUno = archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 1},
                                              {"RagSociale", QStringLiteral("Rossi")}, {"Indirizzo", QStringLiteral("Via Prima")}});
        archivio.add("Righe", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 1},
                               {"RigaDoc", 1}, {"Descrizione", QStringLiteral("Camera")}, {"Qta", 1.0},
                               {"Prezzo", 100.0}, {"PrezzoIvaInclusa", 110.0}, {"Iva", 10.0}});
        DocumentoNew_E &f = apri();
        f.DataDoc->setText(QStringLiteral("02/01/2025"));
        f.NroDoc->setText(QStringLiteral("1"));
        f.Aggiorna_Click();
        vm::test::attiva(f);
        EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Prima"));
        return f;
    }

    // The focus arriving in a control, or leaving it, as the window system reports it.
    static void entra(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    static void esce(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    // The operator types into a box and leaves it.
    static void scrivi(QLineEdit *box, const QString &testo)
    {
        entra(box);
        box->clear();
        QTest::keyClicks(box, testo);
        esce(box);
    }
    // The operator picks the entry with that text from the combo's list.
    static void scegli(QComboBox *combo, const QString &testo)
    {
        const int indice = combo->findText(testo);
        ASSERT_GE(indice, 0) << testo.toStdString() << " is not in the list of " << combo->objectName().toStdString();
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
    // The form closed without saving the changes shown.
    void chiudiSenzaSalvare(DocumentoNew_E &f)
    {
        dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(vm::ui::Answer::No);
        f.Fine->click();
        settle();
    }
    // A key on the body grid, pressed and released.
    static void tasto(vm::ui::FlexGrid *griglia, Qt::Key k, const QString &testo = QString())
    {
        QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier, testo);
        QCoreApplication::sendEvent(griglia, &giu);
        QKeyEvent su(QEvent::KeyRelease, k, Qt::NoModifier, testo);
        QCoreApplication::sendEvent(griglia, &su);
    }
    // Text typed into the current cell, character by character.
    static void digita(vm::ui::FlexGrid *griglia, const QString &testo)
    {
        for (const QChar ch : testo)
            tasto(griglia, Qt::Key_unknown, QString(ch));
    }
    static void invio(vm::ui::FlexGrid *griglia) { tasto(griglia, Qt::Key_Return, QStringLiteral("\r")); }

    // A picture of the window among the tests' pictures, to look at.
    static void fotografa(QWidget *finestra, const QString &nome)
    {
        vm::test::TestPictures::save(finestra->grab(), nome + QStringLiteral(".png"));
    }

    // The text of a PDF as `pdftotext -layout` gives it.
    static QString testoPdf(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The rows of a query, each "a|b|c": Null as NULL, numbers in cents, dates dd/mm/yyyy.
    QStringList righe(const QString &sql, const vm::db::Params &params = {}) const
    {
        return righeQuery(archivio.db, sql, params);
    }

    vm::core::FixedClock oggi{vm::DateTime::fromDateTime(2025, 3, 15, 9, 5)};
    DocumentsTestArchive archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    std::int64_t fatturaUno = 0;
    DocumentsContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
    int beep = 0;
};

} // namespace vm::documents::test
