/*
 * Checks the printing of the sales analyses and of the takings. The first tests turn a grid and a
 * set of headings straight into text lines. The others seed four documents around March 2024,
 * drive the window, and follow the result through the rows of the table Stampa, the preview, the
 * report's layout or a PDF read back as text. Preview windows outlive the click that opens them,
 * so the tests that may open one delete it before they end.
 */
#include "statistics/forms/StampaVendite.h"

#include "StatisticsFormsTestSupport.h"

#include "statistics/forms/StatisticheVendita.h"

#include "shared/forms/StampaVisualizzati.h"

#include "core/FixedClock.h"
#include "reports/ReportPreview.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace vm::statistics::test {
namespace {

// A grid as an analysis leaves it: titles in row 0, the columns' widths in twips.
std::unique_ptr<vm::ui::FlexGrid> griglia(const QList<int> &larghezze, const QList<QStringList> &righe)
{
    auto g = std::make_unique<vm::ui::FlexGrid>();
    // An empty table has no title row to fix. The size is set before the cells are written, so
    // that each cell exists when its text arrives.
    g->setFixedRows(righe.isEmpty() ? 0 : 1);
    g->setFixedCols(0);
    g->setCols(int(larghezze.size()));
    g->setRows(int(righe.size()));
    for (int c = 0; c < larghezze.size(); ++c)
        g->setColWidth(c, larghezze[c]);
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < righe[r].size(); ++c)
            g->setTextMatrix(r, c, righe[r][c]);
    return g;
}

// The expected lines agree with one character for each 110 twips, rounded down: 1400 gives 12,
// 1100 gives 10, 6000 gives 54 and 1200 gives 10. The two columns of width 0 give no field at all,
// not even a bar.
const QList<int> LarghezzeDocumenti{1400, 1400, 1100, 6000, 1200, 1200, 0, 0};

// Runs two opposite selections. The first has a start date, net amounts and left-aligned texts;
// the second has the options for articles and totals, right-aligned texts and a grid with titles
// only.
TEST(RigheStampaVendite, TheHeadingsFollowTheSelectionAndTheGridFollows)
{
    StampaVendite::Intestazione i;
    // Only the start of the period is filled in, so the heading must print its second label with
    // nothing after it.
    i.daData = QStringLiteral("01/03/2024");
    i.imponibileNetto = QStringLiteral("1.234,50");
    i.totaleNetto = QStringLiteral("1.500,00");
    i.totSconto = QStringLiteral("0,00");
    i.totScontoMerce = QStringLiteral("0,00");
    // 1.234.567,89 has 12 characters and the column has room for 10, while 1.234,50 in the next
    // column fits.
    const auto g = griglia(LarghezzeDocumenti, {{"Tipo Doc", "Data Doc", "N.roDoc", "Ragione Sociale", "Imponibile", "Totale", "", ""},
                                                {"Fattura", "02/03/2024", "7", "ROSSI MARIO", "1.234.567,89", "1.234,50", "", ""}});
    const QStringList righe = StampaVendite::righe(giorno(20, 5, 2024), i, *g, true);
    EXPECT_EQ(righe.mid(0, 6), (QStringList{"Data di stampa: 20/05/2024", "Da Data Documento: 01/03/2024 A Data Documento ",
                                            "Imponibile Netto: 1.234,50  Totale Netto: 1.500,00", "Totale Sconti %: 0,00",
                                            "Totale Sconti Val: 0,00", "----------------------- -- -- --"}));
    // Type and customer left-aligned; an amount too wide for its 10 characters is "#", the line keeps its length.
    EXPECT_EQ(righe[6], QStringLiteral("Tipo Doc    |    Data Doc|   N.roDoc|") + QStringLiteral("Ragione Sociale").leftJustified(54)
                            + QStringLiteral("|Imponibile|    Totale|"));
    EXPECT_EQ(righe[7], QStringLiteral("Fattura     |  02/03/2024|         7|") + QStringLiteral("ROSSI MARIO").leftJustified(54)
                            + QStringLiteral("|##########|  1.234,50|"));
    EXPECT_EQ(righe[8], u"----------------------- -- -- --");
    // Six heading lines, the titles, one document and the closing dashed line.
    EXPECT_EQ(righe.size(), 9);

    // Starts again from empty headings, so nothing of the first selection can show up in the
    // second.
    i = {};
    i.articoli = true;
    i.daMagazzino = true;
    i.ragSociale = QStringLiteral("ROSSI");
    i.visTotali = true;
    i.totPerCliente = true;
    i.imponibileTot = QStringLiteral("10,00");
    i.tipoArt = QStringLiteral("Bar");
    const auto vuota = griglia(LarghezzeDocumenti, {{"Tipo Doc", "Data Doc", "N.roDoc", "Ragione Sociale", "Imponibile", "Totale", "", ""}});
    const QStringList altre = StampaVendite::righe(giorno(20, 5, 2024), i, *vuota, false);
    // Without dates no period line is printed, and the lines of the options follow the print date
    // directly. The total that was not filled in keeps its label and its blanks.
    EXPECT_EQ(altre.mid(1, 6), (QStringList{"ARTICOLI PRESENTI: Solo Articoli di Magazzino", "Ragione Socale: ROSSI", "Solo totali",
                                            "Dati Raggruppati per cliente", "Imponibile: 10,00        Totale:       ",
                                            "Magazzino Selezionato:  Bar"}));
    // An empty result still prints its title line between the dashed lines.
    EXPECT_EQ(altre.mid(7), (QStringList{"----------------------- -- -- --",
                                         QStringLiteral("    Tipo Doc|    Data Doc|   N.roDoc|")
                                             + QStringLiteral("Ragione Sociale").rightJustified(54) + QStringLiteral("|Imponibile|    Totale|"),
                                         "----------------------- -- -- --"}));
}

// The first four columns have width 0 in this analysis and must vanish, leaving five fields that
// start with the description.
TEST(RigheStampaVendite, TheArticleAnalysisAtItsDefaultWidths)
{
    const auto g = griglia({0, 0, 0, 0, 5900, 1200, 1800, 400, 1800},
                           {{"Cliente", "Tipo Doc", "N.ro Doc", "Data Doc", "Descrizione Articolo", "Q.ta", "Prezzo M.(Imp.)", "Iva",
                             "Tot.(Imponibile)"}});
    const QStringList righe = StampaVendite::righe(giorno(20, 5, 2024), {}, *g, false);
    // With empty headings the titles are the third line, after the date and the dashes. value()
    // gives an empty text if that line does not exist, so the size check below fails instead of
    // the index.
    const QStringList campi = righe.value(2).split(u'|');
    // Five fields give six parts, because each field ends with a bar and the split leaves an empty
    // part after the last one.
    ASSERT_EQ(campi.size(), 6) << righe.value(2).toStdString();
    // 5900 twips make 53 characters. The description is left-aligned here although the last
    // argument is false, whereas the customer's name in the test above is right-aligned with the
    // same value.
    EXPECT_EQ(campi[0], QStringLiteral("Descrizione Articolo").leftJustified(53));
    EXPECT_EQ(campi[1], u"      Q.ta");
    EXPECT_EQ(campi[2], u" Prezzo M.(Imp.)");
    // 400 twips leave three characters, just enough for the title.
    EXPECT_EQ(campi[3], u"Iva");
    EXPECT_EQ(campi[4], u"Tot.(Imponibile)");
}

// Seeds one document on the last day of February, one on each of the first two days of March and
// one on its last day. A selection of March must drop the first and keep both ends of the month.
class IncassiVendite : public StatisticsFormsTest
{
protected:
    void SetUp() override
    {
        StatisticsFormsTest::SetUp();
        const QString fattura = QStringLiteral("Fattura");
        archivio.documento(fattura, giorno(29, 2, 2024), 1, QStringLiteral("ROSSI"), 100, 110);
        archivio.documento(fattura, giorno(1, 3, 2024), 2, QStringLiteral("BIANCHI"), 200, 244);
        // The apostrophe in this type matters when the type is left out of the takings, because it
        // then becomes part of the report's selection and must not end a quoted text there.
        archivio.documento(QStringLiteral("Conto dell'hotel"), giorno(2, 3, 2024), 1, QStringLiteral("VERDI"), 300, 330);
        archivio.documento(QStringLiteral("Ricevuta Fiscale"), giorno(31, 3, 2024), 1, QStringLiteral("NERI"), 50, 55);
    }
    // The customers the takings print lists for the window's selection as it stands.
    QStringList clientiStampati(const StatisticheVendita &f) const
    {
        // Builds the same request that the tests print, but only lays it out, and picks the four
        // known names from the texts of the pages. The names keep the order of the report, and a
        // name printed twice would appear twice.
        const SelezioneVendite s = f.selezione();
        QStringList clienti;
        for (const reports::ReportPage &pagina :
             ctx.reportEngine().layout(StampaVendite::richiestaIncassi(archivio.stato, f.daDataDoc->text(), f.aDataDoc->text(), s.tipiEsclusi)))
            for (const QString &testo : pagina.texts())
                if (QStringList{"ROSSI", "BIANCHI", "VERDI", "NERI"}.contains(testo))
                    clienti << testo;
        return clienti;
    }
    // Deletes the previews still open, so that a later test looking through the top-level windows
    // does not find one of them. topLevelWidgets() returns its own list, so deleting a window does
    // not disturb the loop.
    static void chiudiAnteprime()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *anteprima = qobject_cast<reports::ReportPreview *>(w))
                delete anteprima;
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2024, 5, 20, 9, 0)};
};

TEST_F(IncassiVendite, TheTakingsOfThePeriodWithoutTheTypesLeftOut)
{
    StatisticheVendita &f = forms.show<StatisticheVendita>();
    // All types are ticked but the period is still empty, and the takings button must refuse to go
    // on without dates.
    f.TuttiDoc->click();
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare le date")).icon(vm::ui::Icon::Critical);
    f.Command4->click();

    // Setting the index in code does not make a combo box emit activated(), which comes only from
    // a user's choice, so the signal is sent by hand.
    f.Mese->setCurrentIndex(2);
    emit f.Mese->activated(2);
    // The start is written with the month as a plain number, 3, while the end of the month has two
    // digits. The formula below carries both texts unchanged.
    EXPECT_EQ(f.daDataDoc->text(), u"01/3/2024");
    // Every type ticked: the period alone.
    EXPECT_EQ(StampaVendite::richiestaIncassi(archivio.stato, f.daDataDoc->text(), f.aDataDoc->text(), f.selezione().tipiEsclusi).formula,
              u" {testate.datadoc} >= datevalue('01/3/2024') and  {testate.datadoc} <= datevalue('31/03/2024') ");
    // ROSSI is missing because that document is dated 29 February; the documents of 1 and 31 March
    // are both inside.
    EXPECT_EQ(clientiStampati(f), (QStringList{"BIANCHI", "VERDI", "NERI"}));
    // The type with an apostrophe unticked is left out.
    for (int r = 0; r < f.ListaDocumenti->rows(); ++r)
        if (f.ListaDocumenti->textMatrix(r, 1) == QLatin1String("Conto dell'hotel")) {
            // The handler works on the grid's current row, so the row has to be set before the
            // call.
            f.ListaDocumenti->setRow(r);
            f.ListaDocumenti_Click();
        }
    EXPECT_EQ(clientiStampati(f), (QStringList{"BIANCHI", "NERI"}));

    // The dates are filled in now, so the same button that refused above opens the preview.
    f.Command4->click();
    QCoreApplication::processEvents();
    bool anteprima = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        anteprima = anteprima || qobject_cast<reports::ReportPreview *>(w);
    EXPECT_TRUE(anteprima);
    chiudiAnteprime();
}

// Follows the lines twice: first from the window into the table Stampa, then from the rows read
// there through the print template to a PDF.
TEST_F(IncassiVendite, TheAnalysisShownPrintsItsLinesThroughItsTemplate)
{
    StatisticheVendita &f = forms.show<StatisticheVendita>();
    const db::Database postazione = archivio.db(); // this workstation's rows of Stampa stay to be read
    f.TuttiDoc->click();
    f.Stampa->click();
    QCoreApplication::processEvents();
    // The order of Indice is the order of the printed lines, without which the first row would not
    // have to be the print date.
    const QStringList righe = archivio.righe(QStringLiteral("SELECT Descrizione FROM Stampa ORDER BY Indice"));
    ASSERT_GE(righe.size(), 5);
    EXPECT_EQ(righe.first(), u"Data di stampa: 20/05/2024");
    // No period is set, so all four documents count: 100 + 200 + 300 + 50 = 650 and 110 + 244 +
    // 330 + 55 = 739.
    EXPECT_TRUE(righe.contains(QStringLiteral("Imponibile Netto: 650,00  Totale Netto: 739,00")));
    chiudiAnteprime();

    // The same lines on the PDF printer, to read them back.
    archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
    shared::StampaVisualizzati stampa(archivio.stato, errori, dialogs, ctx.reportEngine());
    stampa.setModello(QString::fromLatin1(StampaVendite::Modello));
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    ASSERT_TRUE(stampa.stampa(righe, true));
    const QString testo = vm::test::pdfText(stampa.risultato().pdfPath);
    vm::test::pdfPicture(stampa.risultato().pdfPath, QStringLiteral("Statistiche"));
    EXPECT_TRUE(testo.contains(QStringLiteral("STATISTICHE DOCUMENTI"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Totale Netto: 739,00"))) << testo.toStdString();

    // The takings too.
    reports::ReportRequest incassi =
        StampaVendite::richiestaIncassi(archivio.stato, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), {});
    // Sent to a file instead of the preview, the request can be read back as text.
    incassi.destination = reports::ReportRequest::Destination::PdfFile;
    incassi.pdfPath = pdfDir.filePath(QStringLiteral("incassi.pdf"));
    ctx.reportEngine().print(incassi);
    const QString takings = vm::test::pdfText(incassi.pdfPath);
    vm::test::pdfPicture(incassi.pdfPath, QStringLiteral("StampaIncassi"));
    EXPECT_TRUE(takings.contains(QStringLiteral("Dal 01/03/2024 al 31/03/2024"))) << takings.toStdString();
    EXPECT_TRUE(takings.contains(QStringLiteral("BIANCHI"))) << takings.toStdString();
    EXPECT_FALSE(takings.contains(QStringLiteral("ROSSI"))) << takings.toStdString();
}

// The period is cut to 1 and 2 March. The first day then holds two documents, 200 + 20 = 220,00
// and 244 + 24,40 = 268,40, the second one document, and the period three, with 520,00 and 598,40.
TEST_F(IncassiVendite, TheTakingsPrintATotalForEachDayAndOneForThePeriod)
{
    // A credit note counts with the amounts of its header, as the analysis by document counts it.
    archivio.documento(QStringLiteral("Nota Credito"), giorno(1, 3, 2024), 1, QStringLiteral("BIANCHI"), 20, 24.4);
    StatisticheVendita &f = forms.show<StatisticheVendita>();
    f.TuttiDoc->click();
    reports::ReportRequest incassi = StampaVendite::richiestaIncassi(archivio.stato, QStringLiteral("01/03/2024"),
                                                                     QStringLiteral("02/03/2024"), f.selezione().tipiEsclusi);
    incassi.destination = reports::ReportRequest::Destination::PdfFile;
    incassi.pdfPath = pdfDir.filePath(QStringLiteral("incassi-giornalieri.pdf"));
    ctx.reportEngine().print(incassi);
    const QString testo = vm::test::pdfText(incassi.pdfPath);
    vm::test::pdfPicture(incassi.pdfPath, QStringLiteral("StampaIncassiTotali"));
    // The parentheses are escaped because these are patterns, and \s+ accepts whatever blanks the
    // text extraction puts between the columns.
    const QStringList righe = {
        QStringLiteral("Totale del 01/03/2024 \\(documenti: 2\\)\\s+220,00\\s+268,40"),
        QStringLiteral("Totale del 02/03/2024 \\(documenti: 1\\)\\s+300,00\\s+330,00"),
        QStringLiteral("Totale del periodo dal 01/03/2024 al 02/03/2024 \\(documenti: 3\\)\\s+520,00\\s+598,40"),
    };
    // Each search starts where the last match ended, so the totals must stand in this order, with
    // the period's after those of the days. After a failed search the position stays, and the next
    // total is still looked for.
    qsizetype dopo = 0;
    for (const QString &riga : righe) {
        const QRegularExpressionMatch m = QRegularExpression(riga).match(testo, dopo);
        EXPECT_TRUE(m.hasMatch()) << riga.toStdString() << "\n" << testo.toStdString();
        if (m.hasMatch())
            dopo = m.capturedEnd();
    }
    EXPECT_FALSE(testo.contains(QStringLiteral("ROSSI"))) << "a day outside the period";
}

// Covers the failure of the analysis print: with its table gone, the button must show the message
// and open no preview.
TEST_F(IncassiVendite, AnAnalysisWhoseLinesCannotBeWrittenPrintsNothingAndSaysSo)
{
    archivio.db().execute(QStringLiteral("DROP TABLE Stampa"));
    StatisticheVendita &f = forms.show<StatisticheVendita>();
    f.TuttiDoc->click();
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita."));
    f.Stampa->click();
    QCoreApplication::processEvents();
    // EXPECT_EQ does not stop the test, so a preview opened by mistake is reported here and still
    // deleted below.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<reports::ReportPreview *>(w), nullptr);
    chiudiAnteprime();
}

} // namespace
} // namespace vm::statistics::test
