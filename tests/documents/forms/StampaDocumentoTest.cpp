/*
 * Prints stored documents through StampaDocumento and checks where the output went and what it
 * says. The usual path is to store a document with motore, choose options, queue the dialogs the
 * print will raise, call Anteprima_Click and read back the PDF text, the preview or the
 * companion's request file. The result, the printer and the template are read from the same stampa
 * object after each call, so they describe the latest print. Dialogs have to be queued before the
 * call that raises them. The tests change settings in archivio.stato or in the tables between
 * prints to steer the next one.
 */
#include "StampaDocumentoTest.h"

#include "reports/ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace vm::documents::test {
namespace {

using Esito = StampaDocumento::Esito;

// Follows one invoice from the stored figures to the page. The amounts of the lines include VAT,
// and the summary splits them: 300,12 / 1,22 = 246,00 with 54,12 VAT, and 48,00 / 1,10 = 43,64
// with 4,36 VAT. Taxable is 246,00 + 43,64 + 12,00 = 301,64, and with 58,48 VAT the total is
// 360,12.
TEST_F(StampaDocumentoTest, AnInvoiceOnTheFullPageShowsItsLinesVatSummaryTotalsAndInstalments)
{
    fattura12();
    // An ASSERT, because without a printed file every check below would fail for the same reason.
    ASSERT_EQ(stampaPdf(opzioni(true, false, false)), Esito::Stampato);
    EXPECT_EQ(stampa.modello(), QStringLiteral("GenericaFatt-E.rpt"));
    EXPECT_EQ(stampa.stampanteCorrente(), vm::reports::Printers::pdfPrinterName());
    ASSERT_EQ(filePdf().size(), 1);
    const QString testo = testoPdf(stampa.risultato().pdfPath);
    EXPECT_EQ(pagine(testo), 1);

    // The rules are regular expressions, so points and brackets meant literally need escaping. A
    // miss shows the rule and the whole text of the page.
    const auto contiene = [&testo](const char *regola) {
        EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(regola)))) << regola << "\n" << testo.toStdString();
    };
    // Letterhead, heading, customer.
    contiene("Albergo Centrale");
    contiene("47921 Rimini RN");
    contiene("P\\.IVA 01234567897");
    contiene("Fattura N\\.ro 12/2024 del 31/12/2024");
    contiene("Rossi Mario");
    contiene("40121 Bologna BO");
    contiene("C\\.F\\. RSSMRA80A01A944I");
    contiene("IBAN IT60X0542811101000000123456");
    // The lines: the text line alone, the others with quantity, price, rate and amount.
    contiene("Soggiorno dal 28/12/2024 al 31/12/2024\\s*\\n");
    contiene("Camera doppia vista mare\\s+3,00\\s+100,04\\s+22,00\\s+300,12");
    contiene("Prima colazione\\s+6,00\\s+8,00\\s+10,00\\s+48,00");
    contiene("Imposta di soggiorno\\s+6,00\\s+2,00\\s+0,00\\s+12,00");
    // The VAT summary, each taxable line beside its VAT line, and the totals.
    contiene("Imp\\.0%:\\s+12,00\\s*\\n");
    // The taxable amount and its VAT have to stand on the same row of the summary; the 0 % line
    // above ends after its amount, having no VAT beside it.
    contiene("Imp\\.22%:\\s+246,00\\s+Iva 22%:\\s+54,12");
    contiene("Imp\\.10%:\\s+43,64\\s+Iva 10%:\\s+4,36");
    contiene("Totale imponibile\\s+301,64");
    contiene("TOTALE\\s+€ 360,12");
    // The instalments, the closing message, the page footer.
    contiene("31/01/2025\\s+180,06");
    // The two instalments halve the total: 360,12 / 2 = 180,06.
    contiene("28/02/2025\\s+180,06");
    contiene("Camera 112, arrivo in tarda serata");
    contiene("Grazie per averci scelto");
    contiene("Pagina 1 di 1");
    // fattura12 leaves StampaStatoPagamento unset; TheA5FormAndThePaymentState sets it and finds
    // the wording.
    EXPECT_FALSE(testo.contains(QStringLiteral("CORRISPETTIVO"))) << "the payment state is not asked for";
}

TEST_F(StampaDocumentoTest, TheA5FormAndThePaymentState)
{
    fattura12();
    // Set on the document in memory after fattura12 has stored it, and without touching
    // DocumentoModificato, so the print raises no question about saving.
    motore.doc.StampaStatoPagamento = true;
    ASSERT_EQ(stampaPdf(opzioni(false, true, false)), Esito::Stampato);
    EXPECT_EQ(stampa.modello(), QStringLiteral("GenericaFatt-EA5.rpt"));
    const QString testo = testoPdf(stampa.risultato().pdfPath);
    EXPECT_TRUE(testo.contains(QStringLiteral("Fattura N.ro 12/2024 del 31/12/2024")));
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Camera doppia vista mare\\s+3,00\\s+100,04"))));
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Iva 22%:\\s+54,12"))));
    // Nothing in fattura12 settles an instalment, hence the unpaid wording.
    EXPECT_TRUE(testo.contains(QStringLiteral("CORRISPETTIVO NON PAGATO")));
}

// The A5 receipt's discount column holds a hotel's discounts, "100,00" the widest, beside a price
// and an amount of 999.999,99 and a quantity of a hundred: each printed whole, none as "###".
TEST_F(StampaDocumentoTest, TheA5DiscountColumnHoldsAHotelsDiscountsBesideItsWidestFigures)
{
    chiave(QStringLiteral("Ricevuta Fiscale"), QStringLiteral("14/03/2025"), QStringLiteral("7"));
    ModelloDocumento &doc = motore.doc;
    doc.RagSociale = QStringLiteral("Rossi Mario");
    // The amounts follow from quantity × price less the discount: 999.999,99 less 12,5 % gives
    // 874.999,99; 2 × 35,00 less 10 % gives 63,00; 100 × 0,50 gives 50,00; 20,00 less 100 % gives
    // 0,00.
    doc.RigheFatt = {riga(QStringLiteral("Suite presidenziale"), QStringLiteral("1"), QStringLiteral("999.999,99"), QStringLiteral("22"),
                          QStringLiteral("12,5")),
                     riga(QStringLiteral("Cena"), QStringLiteral("2"), QStringLiteral("35,00"), QStringLiteral("10"), QStringLiteral("10")),
                     riga(QStringLiteral("Acqua"), QStringLiteral("100"), QStringLiteral("0,50"), QStringLiteral("10")),
                     riga(QStringLiteral("Omaggio"), QStringLiteral("1"), QStringLiteral("20,00"), QStringLiteral("22"), QStringLiteral("100"))};
    doc.ConMessaggi = false;
    // This receipt is stored here instead of by fattura12, with ConMessaggi off during the save
    // and on again before the print, whose message stampaPdf waits for.
    ASSERT_TRUE(motore.Registra_Click().registrato);
    doc.ConMessaggi = true;
    ASSERT_EQ(stampaPdf(opzioni(false, true, false)), Esito::Stampato);
    ASSERT_EQ(stampa.modello(), QStringLiteral("GenericaFatt-EA5.rpt"));
    const QString pdf = stampa.risultato().pdfPath;
    const QString testo = testoPdf(pdf);
    vm::test::pdfPicture(pdf, QStringLiteral("ricevuta-a5-sconti"));
    const auto stampata = [&testo](const char *regola) {
        EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(regola)))) << regola << "\n" << testo.toStdString();
    };
    stampata("Suite presidenziale\\s+1,00\\s+999\\.999,99\\s+22,00\\s+12,50\\s+874\\.999,99");
    stampata("Cena\\s+2,00\\s+35,00\\s+10,00\\s+10,00\\s+63,00");
    // The line without a discount leaves that column blank: the rate 10,00 is followed at once by
    // the amount 50,00.
    stampata("Acqua\\s+100,00\\s+0,50\\s+10,00\\s+50,00");
    stampata("Omaggio\\s+1,00\\s+20,00\\s+22,00\\s+100,00\\s+0,00");
    // Neither the letterhead nor the lines entered contain a #, so one in the text would come from
    // a figure too wide for its column.
    EXPECT_FALSE(testo.contains(u'#')) << testo.toStdString();
}

TEST_F(StampaDocumentoTest, ThePriceAndAmountColumnsAreHeadedAsTheVatInclusiveFiguresTheyHold)
{
    fattura12();
    // Both forms are printed under both names of the tax. inclusa is the wording expected under
    // the headings, altra the one that must be absent.
    const struct {
        bool a4;
        bool imposta; // the settings name the tax "Imposta" instead of "IVA"
        const char *inclusa;
        const char *altra;
    } casi[] = {{true, false, "IVA inclusa", "Imp. inclusa"},
                {false, false, "IVA inclusa", "Imp. inclusa"},
                {true, true, "Imp. inclusa", "IVA inclusa"},
                {false, true, "Imp. inclusa", "IVA inclusa"}};
    for (const auto &c : casi) {
        // The setting is changed in the table and not in archivio.stato, and the same stampa
        // object has to pick it up at its next print.
        archivio.db.execute(QStringLiteral("UPDATE Configurazioni SET UsaImposta = ?"), {c.imposta ? 1 : 0});
        ASSERT_EQ(stampaPdf(opzioni(c.a4, !c.a4, false)), Esito::Stampato);
        const QString testo = testoPdf(stampa.risultato().pdfPath);
        const QString modulo = c.a4 ? QStringLiteral("A4") : QStringLiteral("A5");
        // "Prezzo U." and "Importo" on the headings' first line, what they include under each.
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Prezzo U\\.[^\\n]+Importo"))))
            << modulo.toStdString() << "\n" << testo.toStdString();
        // Two occurrences, one under the price and one under the amount. The count holds because
        // the invoice fills a single page and its headings are printed once.
        EXPECT_EQ(testo.count(QString::fromUtf8(c.inclusa)), 2) << modulo.toStdString() << "\n" << testo.toStdString();
        EXPECT_FALSE(testo.contains(QString::fromUtf8(c.altra))) << modulo.toStdString();
        // The figures under them are those of the lines, VAT included.
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Camera doppia vista mare\\s+3,00\\s+100,04"))))
            << modulo.toStdString() << "\n" << testo.toStdString();
        // A preview still open is deleted before the next round replaces the result; the fixture's
        // destructor deletes just the one in the last result.
        if (stampa.risultato().preview)
            delete stampa.risultato().preview.data();
    }
}

TEST_F(StampaDocumentoTest, CopiesAndFormAreCheckedBeforeAnythingPrints)
{
    fattura12();
    // Zero, an empty box, a word and a negative number are all refused with the same message,
    // before any form or printer comes into play.
    for (const char *copie : {"0", "", "nessuna", "-2"}) {
        dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("Attenzione, inserire il numero di copie da stampare"));
        EXPECT_EQ(stampa.Anteprima_Click(suPdf(opzioni(true, false, false, copie))), Esito::CopieMancanti) << copie;
        EXPECT_EQ(dialoghi.icone.last(), DialoghiDocumento::Icona::Errore);
    }
    dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("Attenzione, selezionare il modulo da stampare"));
    // No form is chosen, while the copies keep the valid default of 1, so the check on the copies
    // passes and the one on the form is reached.
    EXPECT_EQ(stampa.Anteprima_Click(suPdf(opzioni(false, false, false))), Esito::ModuloMancante);
    // Looked at once for all five refused attempts, since a single file from any of them would
    // still be in the folder.
    EXPECT_TRUE(filePdf().isEmpty());
    EXPECT_TRUE(avvii.isEmpty());
}

TEST_F(StampaDocumentoTest, OneCopyWithPreviewGoesToTheWindowTwoCopiesToThePrinterInOneJob)
{
    fattura12();
    OpzioniStampaDocumento o = opzioni(true, false, false);
    // The options are not passed through suPdf here, so the preview tick decides where the one
    // copy goes.
    o.ConAnteprima = true;
    ASSERT_EQ(stampa.Anteprima_Click(o), Esito::Stampato);
    ASSERT_TRUE(stampa.risultato().preview);
    EXPECT_EQ(stampa.risultato().pageCount, 1);
    EXPECT_TRUE(filePdf().isEmpty());
    // The window is deleted by hand because the next print replaces the result that points to it.
    delete stampa.risultato().preview.data();

    // The preview stays ticked: asking for two copies is what sends the print to the printer.
    o.NumeroCopie = QStringLiteral("2");
    ASSERT_EQ(stampaPdf(o), Esito::Stampato);
    EXPECT_FALSE(stampa.risultato().preview);
    // Both copies are in the one file named by the result, so a one-page invoice gives two pages
    // there.
    EXPECT_EQ(pagine(testoPdf(stampa.risultato().pdfPath)), 2) << "two copies of a one-page document";
}

TEST_F(StampaDocumentoTest, ThePdfBoxWinsOverTheDocumentsPrinter)
{
    fattura12();
    // A documents printer that this workstation cannot reach: it is not taken while the box is ticked.
    archivio.stato.stampanti.StampanteDocumenti = QStringLiteral("Fatture Reception");
    // Marked as found in the settings, although engine() is given no installed printers, so the
    // name is accepted and the failure comes when the print tries to use it.
    archivio.stato.stampanti.StampanteDocumentiTrovata = true;
    EXPECT_EQ(stampaPdf(opzioni(true, false, false)), Esito::Stampato);
    EXPECT_EQ(stampa.stampanteCorrente(), vm::reports::Printers::pdfPrinterName());

    dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("La stampa non è stata eseguita."));
    // The same options without the PDF tick: now the documents' printer is taken, and
    // stampanteCorrente names it even though the print failed.
    EXPECT_EQ(stampa.Anteprima_Click(opzioni(true, false, false)), Esito::NonEseguita);
    EXPECT_EQ(stampa.stampanteCorrente(), QStringLiteral("Fatture Reception"));
    // The error number is part of the message shown, which tells this failure from others that
    // open with the same sentence.
    EXPECT_TRUE(dialoghi.testi.last().contains(QStringLiteral("20536"))) << dialoghi.testi.last().toStdString();
}

TEST_F(StampaDocumentoTest, AMissingCustomisedTemplateGivesWayToTheStandardOneUntilTheConfigurationIsLoaded)
{
    fattura12();
    struct Caso {
        bool a4, a5, personalizzato;
        const char *modello;
    };
    // The last case asks for the custom layout: with no template for the name, it falls back to
    // the standard A5 form and not to the full page.
    for (const Caso &c : {Caso{true, false, false, "GenericaFatt-E.rpt"}, Caso{false, true, false, "GenericaFatt-EA5.rpt"},
                          Caso{false, false, true, "GenericaFatt-EA5.rpt"}}) {
        // Set again in each round, because the print before has emptied it, as the check below
        // shows.
        archivio.stato.configurazione.NomePersonalizzazione = QStringLiteral("XYZ");
        ASSERT_EQ(stampaPdf(opzioni(c.a4, c.a5, c.personalizzato)), Esito::Stampato) << c.modello;
        EXPECT_EQ(stampa.modello(), QString::fromLatin1(c.modello));
        EXPECT_EQ(archivio.stato.configurazione.NomePersonalizzazione, QString());
        EXPECT_TRUE(testoPdf(stampa.risultato().pdfPath).contains(QStringLiteral("Camera doppia vista mare")));
    }
    // While a customisation is named, the custom layout is printed by this program; the companion
    // gets it when no name is set, as in TheCustomLayoutWritesTheRequestAndStartsTheCompanion.
    EXPECT_TRUE(avvii.isEmpty()) << "a customisation never goes to the companion";
    EXPECT_TRUE(richiesta().isEmpty());
}

TEST_F(StampaDocumentoTest, TheCustomisationQorPrintsItsOwnTemplateWithItsOwnSummary)
{
    fattura12();
    // Written into the program folder, the first place engine() gives the template locator, under
    // the full-page name followed by the customisation.
    QFile modello(percorso("programma") + QStringLiteral("/GenericaFatt-E-QOR.rpt"));
    ASSERT_TRUE(modello.open(QIODevice::WriteOnly));
    // A minimal template that prints just the three parameters under test. The square brackets
    // make an empty RiepilogoImp visible as [].
    modello.write("[report]\nsource = Righe\n[reportHeader]\nheight = 40\n"
                  "fixed x=0 y=0 w=150 h=20 valign=top value=\"{?SiglaFatt}|{?RiepilogoIve}\"\n"
                  "text x=0 y=30 w=150 h=5 value=\"Imponibili: [{?RiepilogoImp}]\"\n");
    // Closing the file flushes it to disk, so the print reads the whole template.
    modello.close();
    archivio.stato.configurazione.NomePersonalizzazione = QStringLiteral("QOR");
    ASSERT_EQ(stampaPdf(opzioni(false, false, true)), Esito::Stampato);
    EXPECT_EQ(stampa.modello(), QStringLiteral("GenericaFatt-E-QOR.rpt"));
    // The template was found, so the name stays;
    // AMissingCustomisedTemplateGivesWayToTheStandardOneUntilTheConfigurationIsLoaded shows it
    // emptied otherwise.
    EXPECT_EQ(archivio.stato.configurazione.NomePersonalizzazione, QStringLiteral("QOR"));
    const QString testo = testoPdf(stampa.risultato().pdfPath);
    // Here rate, taxable and VAT come together in RiepilogoIve, 22% 246,00 54,12, while
    // RiepilogoImp stays empty. The standard forms print them as separate Imp. and Iva entries.
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("-\\s+22%\\s+246,00\\s+54,12")))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Imponibili: []")));
    EXPECT_TRUE(avvii.isEmpty());
}

TEST_F(StampaDocumentoTest, UnsavedChangesNotSavedPrintTheStoredVersionAndTheFormShowsIt)
{
    fattura12();
    // Row 1 is the room, after the text line in row 0. The cell is written directly, so the
    // modified flag is set by hand on the next line.
    motore.doc.RigheFatt[1][ColDescrizione] = QStringLiteral("Suite presidenziale");
    motore.doc.DocumentoModificato = true;
    // Queued before stampaPdf queues its own message, in the order the operator meets them: first
    // the question, answered no, then the place of the file.
    dialoghi.attendi(DialoghiScriptati::Tipo::Domanda, MotoreDocumento::DomandaSalvare(), false);
    ASSERT_EQ(stampaPdf(opzioni(true, false, false)), Esito::Stampato);
    const QString testo = testoPdf(stampa.risultato().pdfPath);
    EXPECT_TRUE(testo.contains(QStringLiteral("Camera doppia vista mare")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Suite presidenziale")));
    // Answering no discards the edit on the form as well: the stored description is back in the
    // row and the modified flag is cleared.
    EXPECT_EQ(motore.doc.RigheFatt[1][ColDescrizione], QStringLiteral("Camera doppia vista mare"));
    EXPECT_FALSE(motore.doc.DocumentoModificato);
}

TEST_F(StampaDocumentoTest, AFailureIsToldAndNothingIsPrinted)
{
    fattura12();
    // The path leads into a folder that does not exist, while the document stays loaded in motore,
    // so the failure arises in the print itself.
    archivio.stato.programma.PercorsoArchivio = percorso("manca/Archivio.mdb");
    dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("La stampa non è stata eseguita."));
    EXPECT_EQ(stampa.Anteprima_Click(suPdf(opzioni(true, false, false))), Esito::NonEseguita);
    EXPECT_TRUE(filePdf().isEmpty());

    // A key that is no document cannot select its lines.
    archivio.stato.programma.PercorsoArchivio = archivio.dir.filePath(QStringLiteral("Archivio.mdb"));
    // The archive path is valid again, so the month 13 is the one thing left that can make this
    // print fail.
    motore.doc.DataDoc = QStringLiteral("31/13/2024");
    dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("La stampa non è stata eseguita."));
    EXPECT_EQ(stampa.Anteprima_Click(suPdf(opzioni(true, false, false))), Esito::NonEseguita);
    EXPECT_TRUE(dialoghi.testi.last().contains(QStringLiteral("20515"))) << dialoghi.testi.last().toStdString();
    EXPECT_TRUE(filePdf().isEmpty());
}

TEST_F(StampaDocumentoTest, MultiCompanyPrintCarriesTheCompanysLetterheadAndLeavesTheSettingsRowAlone)
{
    // The company has a name and a town of its own, both different from those in Configurazioni,
    // so the page shows which row the letterhead came from.
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", QStringLiteral("02")},
                                                {"RagSociale", QStringLiteral("Lido Sole Snc")},
                                                {"Comune", QStringLiteral("Cattolica")},
                                                {"Attivo", true}});
    fattura12();
    // The company's code is part of the stored type, Fattura\02. Document, header and lines are
    // changed together because the type belongs to the key the lines are selected by; if one
    // lagged behind, the print would not find them.
    motore.doc.TipoDoc = QStringLiteral("Fattura\\02");
    archivio.db.execute(QStringLiteral("UPDATE Testate SET TipoDoc = ?"), {motore.doc.TipoDoc});
    archivio.db.execute(QStringLiteral("UPDATE Righe SET TipoDoc = ?"), {motore.doc.TipoDoc});
    motore.doc.CodiceAzienda = QStringLiteral("02");
    stampa.setMultiAzienda(true);
    OpzioniStampaDocumento o = opzioni(true, false, false);
    // The type without the code, for the heading: the page reads Fattura N.ro 12/2024, while the
    // lines are still found under the full type.
    o.TipoDocAzienda = QStringLiteral("Fattura");

    ASSERT_EQ(stampaPdf(o), Esito::Stampato);
    const QString testo = testoPdf(stampa.risultato().pdfPath);
    EXPECT_TRUE(testo.contains(QStringLiteral("Lido Sole Snc")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Cattolica")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Albergo Centrale")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fattura N.ro 12/2024 del 31/12/2024")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Camera doppia vista mare"))) << "the lines of the full type";
    // The company's letterhead must reach the page without being written over the row in
    // Configurazioni, which the other prints rely on.
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(),
              QStringLiteral("Albergo Centrale"));

    // The companion is told the company instead; the settings row is not touched either.
    ASSERT_EQ(stampa.Anteprima_Click(opzioni(false, false, true)), Esito::RichiestaInviata);
    // The company's code closes the request, after the preview line. Without the multi-company
    // setting the request ends at Anteprima, as the full text in the next test shows.
    EXPECT_TRUE(richiesta().endsWith(QStringLiteral("Anteprima=No\r\nCodice Azienda=02\r\n"))) << richiesta().toStdString();
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(),
              QStringLiteral("Albergo Centrale"));
}

TEST_F(StampaDocumentoTest, TheCustomLayoutWritesTheRequestAndStartsTheCompanion)
{
    fattura12();
    // The companion's printer comes from StampanteDocs, a different setting from the
    // StampanteDocumenti used for the standard forms.
    archivio.stato.stampanti.StampanteDocs = QStringLiteral("Ufficio");
    archivio.stato.stampanti.StampanteDocsTrovata = true;
    OpzioniStampaDocumento o = opzioni(false, false, true, "2");
    o.ConAnteprima = true;
    ASSERT_EQ(stampa.Anteprima_Click(o), Esito::RichiestaInviata);
    // Compared as a whole, since the companion reads this text: order of keys, CRLF line ends, and
    // a Where that rebuilds the document's key from date, number and type. Two copies with the
    // preview ticked are both handed over as they are.
    EXPECT_EQ(richiesta(), QStringLiteral("[Stampa]\r\nNome Report=Fattura\r\n"
                                          "Where=DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'\r\n"
                                          "Numero Copie=2\r\nNome Stampante=Ufficio\r\nAvviso Fine Stampa=No\r\nAnteprima=Si\r\n"));
    EXPECT_EQ(avvii, QStringList{vm::core::Paths::companionProgram() + u'|' + percorso("programma")});
    EXPECT_TRUE(filePdf().isEmpty()) << "the main program prints nothing itself";

    // A companion that does not start: the operator is told, the request stays for the next one,
    // queued behind the first, which still waits.
    avvioRiesce = false;
    dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("Non è stato possibile avviare il programma di stampa"));
    // suPdf changes the printer named in the request, which is how the checks below tell the
    // second request from the first.
    EXPECT_EQ(stampa.Anteprima_Click(suPdf(o)), Esito::NonEseguita);
    EXPECT_TRUE(richiesta().contains(QStringLiteral("Nome Stampante=Ufficio\r\n")));
    // The first request keeps its file untouched, and the second goes to a numbered one beside it.
    QFile inCoda(archivio.dir.filePath(QStringLiteral("Condivisa/QLStampa-1.ini")));
    ASSERT_TRUE(inCoda.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(inCoda.readAll()).contains(QStringLiteral("Nome Stampante=Velmora PDF\r\n")));

    // No shared folder to write in: nothing is started.
    avvii.clear();
    archivio.stato.programma.CartellaCondivisa = percorso("manca");
    dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("Non è stato possibile scrivere la richiesta di stampa"));
    EXPECT_EQ(stampa.Anteprima_Click(o), Esito::NonEseguita);
    EXPECT_TRUE(avvii.isEmpty());
}

} // namespace
} // namespace vm::documents::test
