/*
 * Gives the print tests a complete small installation in a temporary folder, on top of the archive
 * and engine of MotoreTest. The constructor fills the settings and creates the folders, fattura12
 * stores the invoice most tests start from, and opzioni, suPdf and stampaPdf build the choices and
 * run the print. filePdf, richiesta and avvii then show the three traces a print can leave: a PDF,
 * a request file, a start of the companion. Starting a program is replaced by a recording
 * function, so no test launches the companion.
 */
#pragma once

#include "documents/forms/StampaDocumento.h"
#include "support/PdfStampe.h"

#include "documents/MotoreTestSupport.h"
#include "documents/TerminePagamento.h"

#include "archive/TableProcedure.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "reports/ReportPreview.h"
#include "reports/TemplateLocator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vm::documents::test {

// The document print on a test archive: the settings row with the installation's letterhead, the
// VAT table with 22 % in slot 1, the program folder, the shared folder and the PDF printer's
// folder in the temporary folder, no installed printer, the templates of the source tree.
class StampaDocumentoTest : public MotoreTest
{
protected:
    using Esito = StampaDocumento::Esito;

    // The text of a PDF as `pdftotext -layout` gives it; pages are separated by form feeds.
    static QString testoPdf(const QString &pdf) { return vm::test::pdfText(pdf); }
    // A form feed closes each page, the last one included, so their number is the number of pages.
    static int pagine(const QString &testo) { return int(testo.count(u'\f')); }

    StampaDocumentoTest()
    {
        const vm::archive::LockRetry noRetry(0, {});
        // Creates the table the multi-company test adds its row to.
        vm::archive::TableProcedure(archivio.db, noRetry)
            .apply(*vm::archive::TableCatalogue::find(QStringLiteral("ConfigurazioneMultiAzienda")));
        archivio.stato.fattura.AliquoteIva = {0, 22, 10, 4, 0, 0, 0, 0, 0};
        archivio.add("Configurazioni", {{"RagSociale", QStringLiteral("Albergo Centrale")},
                                        {"Indirizzo", QStringLiteral("Viale Vespucci 12")},
                                        {"Cap", QStringLiteral("47921")},
                                        {"Comune", QStringLiteral("Rimini")},
                                        {"Provincia", QStringLiteral("RN")},
                                        {"Piva", QStringLiteral("01234567897")},
                                        {"Tel", QStringLiteral("0541 123456")},
                                        {"MessaggioFineDoc", QStringLiteral("Grazie per averci scelto")},
                                        {"MostraMessaggioFineDoc", 1}});
        auto &programma = archivio.stato.programma;
        for (const char *cartella : {"programma", "Condivisa", "pdf"})
            QDir(archivio.dir.path()).mkpath(QString::fromLatin1(cartella));
        programma.PercorsoProgramma = percorso("programma");
        programma.CartellaCondivisa = percorso("Condivisa");
        archivio.stato.stampanti.StampantePdf = vm::reports::Printers::pdfPrinterName();
        // Each call is noted as program|folder before the answer is given, so failed starts are
        // listed too. avvioRiesce is read at the time of the call, and a test can change it
        // midway.
        stampa.setAvvioProgramma([this](const QString &programmaAvviato, const QString &cartella) {
            avvii << programmaAvviato + u'|' + cartella;
            return avvioRiesce;
        });
    }
    ~StampaDocumentoTest() override
    {
        if (stampa.risultato().preview)
            delete stampa.risultato().preview.data();
        // Objects released with deleteLater wait for an event loop, which the tests do not run at
        // this point; sending the deferred deletions here frees them before the archive goes away.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString percorso(const char *nome) const { return archivio.dir.filePath(QString::fromLatin1(nome)); }

    // Runs while stampa is being initialised, before the constructor's body and before avvii and
    // avvioRiesce exist. It may use the base class's members, and the folders it names are created
    // afterwards.
    vm::reports::ReportEngine engine() const
    {
        vm::reports::Printers printers({}, QString());
        printers.setPdfFolder(percorso("pdf"));
        // Templates are looked for in the test's program folder and in the source tree, so a test
        // can add its own by writing a file to programma.
        vm::reports::ReportEngine e(vm::reports::TemplateLocator(percorso("programma"),
                                                                 QStringLiteral(VM_RESOURCES_DIR "/reports")),
                                    printers);
        // A fixed clock keeps printed dates and times the same on every run.
        e.setClock([] { return QDateTime(QDate(2025, 1, 2), QTime(9, 30)); });
        return e;
    }

    // Invoice 12 of 31/12/2024, stored by the engine: a text line, 3 nights at 100,04 (22 %),
    // 6 breakfasts at 8,00 (10 %), 6 city taxes at 2,00 (no VAT), paid in two instalments.
    void fattura12()
    {
        // The term has to be stored before the save, because the document refers to it by name in
        // Pagamento.
        archivio.termine(QStringLiteral("Bonifico 30/60"), 2, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
        chiave(fattura, QStringLiteral("31/12/2024"), QStringLiteral("12"));
        ModelloDocumento &doc = motore.doc;
        doc.RagSociale = QStringLiteral("Rossi Mario");
        doc.Indirizzo = QStringLiteral("Via Roma 1");
        doc.Cap = QStringLiteral("40121");
        doc.Citta = QStringLiteral("Bologna");
        doc.Provincia = QStringLiteral("BO");
        doc.CodFis = QStringLiteral("RSSMRA80A01A944I");
        doc.Pagamento = QStringLiteral("Bonifico 30/60");
        doc.Iban = QStringLiteral("IT60X0542811101000000123456");
        doc.Annotazioni = QStringLiteral("Camera 112, arrivo in tarda serata");
        doc.RigheFatt = {riga(QStringLiteral("Soggiorno dal 28/12/2024 al 31/12/2024"), QString(), QString(), QString()),
                         riga(QStringLiteral("Camera doppia vista mare"), QStringLiteral("3"), QStringLiteral("100,04"),
                              QStringLiteral("22")),
                         riga(QStringLiteral("Prima colazione"), QStringLiteral("6"), QStringLiteral("8,00"), QStringLiteral("10")),
                         riga(QStringLiteral("Imposta di soggiorno"), QStringLiteral("6"), QStringLiteral("2,00"),
                              QStringLiteral("0"))};
        doc.ConMessaggi = false;
        ASSERT_TRUE(motore.Registra_Click().registrato);
        doc.ConMessaggi = true;
        // Guards the figures the tests quote. A failed ASSERT leaves this function but not the
        // test that called it.
        ASSERT_EQ(doc.txtTotale, QStringLiteral("360,12"));
    }

    // The flags are passed on unchecked and the copies stay text, so a test can ask for no form at
    // all or for copies such as "nessuna".
    static OpzioniStampaDocumento opzioni(bool a4, bool a5, bool personalizzato, const char *copie = "1")
    {
        OpzioniStampaDocumento o;
        o.ModuloPreimpostato = a4;
        o.ModuloPreimpostatoA5 = a5;
        o.ModuloPersonalizzato = personalizzato;
        o.NumeroCopie = QString::fromLatin1(copie);
        o.StampaPdfVisibile = true;
        return o;
    }
    // Works on a copy, so the caller's options keep the PDF box unticked and can be used again for
    // another way out.
    static OpzioniStampaDocumento suPdf(OpzioniStampaDocumento o)
    {
        o.AbilitaStampaPdf = true;
        return o;
    }
    // A print to the PDF printer: the operator is told where the file went.
    Esito stampaPdf(const OpzioniStampaDocumento &o)
    {
        // The message is queued first because the print raises it during the call. For prints that
        // should fail, call Anteprima_Click directly with suPdf.
        dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("Stampa salvata nel file: "));
        return stampa.Anteprima_Click(suPdf(o));
    }
    QStringList filePdf() const { return QDir(percorso("pdf")).entryList(QDir::Files); }
    // A missing file reads as empty, so isEmpty means no request was written. Requests queued
    // behind the first have other names and are not seen here.
    QString richiesta() const
    {
        QFile file(archivio.dir.filePath(QStringLiteral("Condivisa/QLStampa.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    StampaDocumento stampa{motore, archivio.stato, archivio.errori, dialoghi, engine()};
    QStringList avvii;
    bool avvioRiesce = true;
};

} // namespace vm::documents::test
