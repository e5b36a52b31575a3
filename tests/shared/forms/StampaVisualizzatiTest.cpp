/*
 * Follows the printing of a grid from its cells to the finished PDF. One test checks only the text
 * lines made from the grid; the other two run a whole print on a test archive, one with no
 * template to be found and one with the real templates. The print works with a table named Stampa,
 * which other workstations share, and with a settings row holding the letterhead; the tests check
 * that a failed print leaves the former alone and a print for another company the latter.
 */
#include "shared/forms/StampaVisualizzati.h"

#include "shared/GestoreErrori.h"
#include "shared/LookupsTestArchive.h"

#include "support/GtestScriptedDialogs.h"
#include "support/PdfStampe.h"
#include "support/QtPrinters.h"

#include "reports/TemplateLocator.h"
#include "ui/FlexGrid.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using vm::shared::StampaVisualizzati;
using vm::shared::lookupstest::LookupsTestArchive;

namespace {

TEST(StampaVisualizzatiTest, TheGridsShownColumnsBecomeTheLines)
{
    vm::ui::FlexGrid grid;
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setCols(4);
    grid.setRows(3);
    // A width of 0 hides a column, so columns 0 and 2 ("7", "x") must not reach the lines. The
    // widths 1060 and 600 come out as 10 and 5 characters.
    const int widths[] = {0, 1060, 0, 600};
    const char *cells[3][4] = {{"", "Tipo", "Nota", "Prezzo"}, {"7", "Bar", "x", "1,50"}, {"8", "Ristorante", "y", "12,00"}};
    for (int c = 0; c < 4; ++c) {
        grid.setColWidth(c, widths[c]);
        for (int r = 0; r < 3; ++r)
            grid.setTextMatrix(r, c, QString::fromUtf8(cells[r][c]));
    }
    // Column 3 is passed as one to align right. Its cells are padded on the left, "1,50" to "
    // 1,50", and cut on the left too: "Prezzo" has six characters for five places and keeps its
    // end, "rezzo". Column 1 is padded on the right instead.
    const QStringList lines = StampaVisualizzati::righe(grid, {3}, vm::DateTime::fromDate(2025, 1, 2));
    // The heading above the table takes three lines, which are skipped here; the print date is the
    // first of them.
    EXPECT_EQ(lines.mid(3), (QStringList{"Tipo      |rezzo|", QString(141, u'-'), "Bar       | 1,50|", "Ristorante|12,00|",
                                         QString(141, u'-')}));
    EXPECT_EQ(lines.first(), QStringLiteral("Data di Stampa: 02/01/2025"));
}

TEST(StampaVisualizzatiTest, APrintThatCannotBeMadeIsReportedAndLeavesTheSharedTableAlone)
{
    LookupsTestArchive archive;
    archive.table(QStringLiteral("Stampa"), {"Descrizione T200"});
    // Stands for a row another workstation is using. A print that cleared the table before finding
    // out that it cannot run would lose it.
    archive.insert(QStringLiteral("Stampa"), {{"Descrizione", QStringLiteral("di un'altra postazione")}});
    vm::ui::GtestScriptedDialogs dialogs;
    // No template anywhere: the report layer refuses the print.
    const vm::reports::ReportEngine engine(vm::reports::TemplateLocator(archive.dir.path(), archive.dir.path()),
                                           vm::reports::Printers({}, QString()));
    StampaVisualizzati stampa(*archive.stato, *archive.errori, dialogs, engine);
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita.")).icon(vm::ui::Icon::Exclamation);
    EXPECT_FALSE(stampa.stampa({QStringLiteral("riga 1"), QStringLiteral("riga 2")}, true));
    // Opened separately, so the check sees what another workstation would see and not the view of
    // the connection that tried to print.
    const vm::db::Database other = vm::db::Database::openSeparate(archive.stato->programma.PercorsoArchivio);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT Descrizione FROM Stampa")).toString(), QStringLiteral("di un'altra postazione"));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Stampa")).toLong(), 1);
}

TEST(StampaVisualizzatiTest, APrintForACompanyCarriesItsLetterheadAndLeavesTheSettingsRowAlone)
{
    LookupsTestArchive archive;
    archive.table(QStringLiteral("Stampa"), {"Descrizione T200", "IndiceRif L", "DescrizioneMemo M"});
    archive.table(QStringLiteral("Configurazioni"), {"RagSociale T250", "Indirizzo T250", "Cap T50", "Comune T250", "Provincia T50",
                                                     "VisualizzaIntestazione L", "VisualizzaLogo L", "Logo M",
                                                     "NascondiDataEdOraDiStampa L"});
    // The settings row has its own letterhead switched on. Without that, the missing "Hotel
    // Installazione" further down would prove nothing.
    archive.insert(QStringLiteral("Configurazioni"), {{"RagSociale", QStringLiteral("Hotel Installazione")}, {"VisualizzaIntestazione", 1}});
    QTemporaryDir pdf;
    vm::reports::Printers printers({}, QString());
    printers.setPdfFolder(pdf.path());
    // The archive folder holds no templates, so they are found in the second place, the program's
    // own reports folder.
    const vm::reports::ReportEngine engine(
        vm::reports::TemplateLocator(archive.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports")), printers);
    archive.stato->stampanti.StampantePdf = vm::reports::Printers::pdfPrinterName();
    vm::ui::GtestScriptedDialogs dialogs;
    StampaVisualizzati stampa(*archive.stato, *archive.errori, dialogs, engine);
    vm::reports::Letterhead azienda;
    azienda.set(QStringLiteral("RagSociale"), QStringLiteral("Albergo Due"));
    azienda.set(QStringLiteral("VisualizzaIntestazione"), 1);
    // Must be set before stampa() runs; it takes the place of the letterhead in the settings row
    // for this print.
    stampa.setIntestazione(azienda);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    // The result names a PDF to read only if the print succeeded, so the test stops here
    // otherwise.
    ASSERT_TRUE(stampa.stampa({QStringLiteral("la riga")}, true));
    const QString testo = vm::test::pdfText(stampa.risultato().pdfPath);
    EXPECT_TRUE(testo.contains(QStringLiteral("Albergo Due"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Hotel Installazione"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("la riga"))) << testo.toStdString();
    // The other company's name goes only into the PDF; the stored row keeps the installation's
    // own.
    EXPECT_EQ(archive.db.scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(), u"Hotel Installazione");
}

} // namespace
