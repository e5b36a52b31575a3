// Printing for real: PDF files read back with pdftotext, the printers, the preview window.
#include "ReportFixture.h"

#include "reports/Letterhead.h"
#include "reports/PagePainter.h"
#include "reports/PrintTarget.h"
#include "reports/ReportPreview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

using namespace vm;
using namespace vm::reports;

namespace {

// What the print tests share on top of the fixture: lines to print, a request that sends a
// template to a PDF, and a settings table with one row. The fixture's archive is the one a request
// opens by its path, so a test fills the tables before it prints.
class Printing : public ReportFixture
{
protected:
    // 200 lines with columns made of blanks, as the list prints write them.
    static QStringList listing(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QStringLiteral("%1 Camera %2 %3|")
                             .arg(i, 5, 10, QChar(u'0'))
                             .arg(100 + i % 40, -6)
                             .arg(QStringLiteral("%1,00").arg(i * 3), 10));
        return lines;
    }

    // Names the archive by its path, so the engine opens it itself. Tests that need a printer or a
    // letterhead start from this request and change single fields.
    ReportRequest stampaToPdf(const QString &templateName, const QString &pdf) const
    {
        ReportRequest r;
        r.templateName = templateName;
        r.archivePath = path(QStringLiteral("Archivio.mdb"));
        r.destination = ReportRequest::Destination::PdfFile;
        r.pdfPath = pdf;
        return r;
    }

    // Creates the table as well as its row, so it can be called once in a test. The flag is set to
    // 1 because the heading line with the company's name depends on it.
    void addSettingsRow(const QString &company) const
    {
        using namespace vm::db;
        const QString t = QStringLiteral("Configurazioni");
        db.createTable(t, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        db.appendField(t, FieldDef{QStringLiteral("RagSociale"), FieldType::Text, 200, true, false});
        db.appendField(t, FieldDef{QStringLiteral("VisualizzaIntestazione"), FieldType::Long, 0, true, false});
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        rs.addNew();
        rs.setValue(QStringLiteral("RagSociale"), company);
        rs.setValue(QStringLiteral("VisualizzaIntestazione"), 1);
        rs.update();
    }
};

TEST_F(Printing, GenericListIsOnePdfWithEveryRowInOrderAndItsPageNumbers)
{
    createStampa();
    const QStringList lines = listing(200);
    fillStampa(lines);
    const QString pdf = path(QStringLiteral("lista.pdf"));

    const ReportResult result = engine().print(stampaToPdf(QStringLiteral("StampaGenerica.rpt"), pdf));

    EXPECT_EQ(result.pdfPath, pdf);
    EXPECT_GE(result.pageCount, 3);
    // The count the engine reports is compared with the file itself, so a print that wrote one
    // file for each page would fail here.
    EXPECT_EQ(pdfPages(pdf), result.pageCount) << "one PDF file holds every page";
    const QString text = pdfText(pdf);
    // pdftotext spaces words by their position: compare lines with blanks collapsed, and check that
    // the column mark "|" of every row lands in one column of the text.
    QStringList printed;
    QSet<qsizetype> markColumns;
    // The line is taken by value because the form feed in front of a page's first line is removed
    // from it.
    for (QString line : text.split(u'\n')) {
        line.remove(u'\f'); // a new page
        printed.append(line.simplified());
        if (line.contains(QStringLiteral(" Camera ")))
            markColumns.insert(line.indexOf(u'|'));
    }
    qsizetype at = 0;
    for (const QString &line : lines) {
        const qsizetype found = printed.indexOf(line.simplified(), at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line.toStdString();
        // Going on behind the last match makes the loop check the order too: a row printed too
        // early is not found again.
        at = found + 1;
    }
    // One position for all rows, over every page. A font with letters of different widths, or
    // blanks that were collapsed, would give several.
    EXPECT_EQ(markColumns.size(), 1) << "columns made of blanks stay aligned";
    // Pages are split by form feeds; each carries its own number and the count.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), result.pageCount);
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(result.pageCount))) << p + 1;
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Data di stampa: 31/12/2024 10:30")));
}

TEST_F(Printing, SmallGenericListFitsMoreRowsOnAPage)
{
    createStampa();
    fillStampa(listing(200));
    // Both prints read the same 200 rows, so the difference in pages comes from the templates
    // alone.
    const int normal = engine().print(stampaToPdf(QStringLiteral("StampaGenerica.rpt"), path(QStringLiteral("a.pdf")))).pageCount;
    const QString pdf = path(QStringLiteral("piccola.pdf"));
    const int small = engine().print(stampaToPdf(QStringLiteral("StampaGenericaPiccola.rpt"), pdf)).pageCount;
    EXPECT_LT(small, normal);
    // This is the beginning of row 200, the last one, so the smaller list has not gained its pages
    // by dropping rows.
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("00200 Camera 100")));
}

TEST_F(Printing, CustomisedTemplateInTheProgramFolderWins)
{
    createStampa();
    fillStampa({QStringLiteral("prima riga")});
    // Has the same name as the template that the other tests print without writing it first. A
    // file in this folder is taken in its place.
    writeTemplate(QStringLiteral("StampaGenerica.rpt"),
                  QStringLiteral("[report]\nsource = Stampa\norder = Indice\n"
                                 "[pageHeader]\nheight = 10\ntext value=\"MODELLO PERSONALIZZATO\"\n"
                                 "[detail]\nheight = 5\nfixed value=\">> {Stampa.Descrizione}\"\n"));
    const QString pdf = path(QStringLiteral("personale.pdf"));
    engine().print(stampaToPdf(QStringLiteral("StampaGenerica.rpt"), pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("MODELLO PERSONALIZZATO")));
    EXPECT_TRUE(text.contains(QStringLiteral(">> prima riga")));
    // The customised template has no page footer. That the page number is gone shows that it
    // replaces the other template whole and is not merged with it.
    EXPECT_FALSE(text.contains(QStringLiteral("Pagina 1 di 1")));

    EXPECT_EQ(errorOf([&] { engine().print(stampaToPdf(QStringLiteral("Nessuno.rpt"), path(QStringLiteral("n.pdf")))); }),
              ReportError::TemplateNotFound);
    // An unknown template is noticed before the output is opened, so no empty PDF is left behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("n.pdf"))));
}

TEST_F(Printing, CompanyLetterheadPrintsWithoutTouchingTheSettingsRow)
{
    createStampa();
    fillStampa({QStringLiteral("riga")});
    addSettingsRow(QStringLiteral("Albergo Centrale"));

    const QString own = path(QStringLiteral("propria.pdf"));
    // The print without a letterhead comes first, to show that the settings row really reaches the
    // page. Without it, the missing name further down would prove nothing.
    engine().print(stampaToPdf(QStringLiteral("StampaGenerica.rpt"), own));
    EXPECT_TRUE(pdfText(own).contains(QStringLiteral("Albergo Centrale")));

    ReportRequest request = stampaToPdf(QStringLiteral("StampaGenerica.rpt"), path(QStringLiteral("azienda.pdf")));
    Letterhead company;
    company.set(QStringLiteral("RagSociale"), QStringLiteral("Hotel Mare Srl"));
    company.set(QStringLiteral("VisualizzaIntestazione"), 1);
    // The letterhead travels with the request and holds for this print alone.
    request.letterhead = company;
    engine().print(request);
    const QString text = pdfText(request.pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Hotel Mare Srl")));
    EXPECT_FALSE(text.contains(QStringLiteral("Albergo Centrale")));
    // Reads the archive again after the print: the company's data was laid over the row in memory,
    // and the stored name is still the old one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(), QStringLiteral("Albergo Centrale"));
}

TEST_F(Printing, CopiesOnThePdfPrinterAndArchiveErrors)
{
    createStampa();
    fillStampa({QStringLiteral("riga")});
    ReportRequest request = stampaToPdf(QStringLiteral("StampaGenerica.rpt"), path(QStringLiteral("copie.pdf")));
    // The destination changes to a printer but pdfPath stays set: for the PDF printer it still
    // says where the file goes.
    request.destination = ReportRequest::Destination::Printer;
    request.printerName = Printers::pdfPrinterName();
    request.copies = 3;
    const ReportResult result = engine().print(request);
    EXPECT_EQ(result.printerName, Printers::pdfPrinterName());
    // pageCount counts the pages of one copy, while the file holds all three copies one after the
    // other.
    EXPECT_EQ(result.pageCount, 1);
    EXPECT_EQ(pdfPages(request.pdfPath), 3);

    // The same request is changed step by step from here on, so each check also carries the
    // changes made above it.
    request.printerName = QStringLiteral("Stampante che non c'è");
    EXPECT_EQ(errorOf([&] { engine().print(request); }), ReportError::PrinterNotFound);
    request.printerName.clear(); // no installed printer: the default is the PDF printer
    request.copies = 1;
    EXPECT_EQ(engine().print(request).printerName, Printers::pdfPrinterName());

    request.archivePath = path(QStringLiteral("NonEsiste.mdb"));
    EXPECT_EQ(errorOf([&] { engine().print(request); }), db::err::FileNotFound);
    // Has to come after the other prints, since they all read this table. The archive can be
    // opened again, so the error now concerns the missing table and not the file.
    db.execute(QStringLiteral("DROP TABLE Stampa"));
    request.archivePath = path(QStringLiteral("Archivio.mdb"));
    EXPECT_EQ(errorOf([&] { engine().print(request); }), db::err::NoSuchTable);
}

TEST(Printers, ExactNamesAndThePdfPrinterAlwaysThere)
{
    // The installed names and the default are passed in, so the result does not depend on the
    // printers of the machine that runs the test.
    const Printers printers({QStringLiteral("HP LaserJet"), QStringLiteral("Ufficio")}, QStringLiteral("Ufficio"));
    EXPECT_EQ(printers.names(), (QStringList{QStringLiteral("HP LaserJet"), QStringLiteral("Ufficio"), QStringLiteral("Velmora PDF")}));
    EXPECT_TRUE(printers.contains(QStringLiteral("HP LaserJet")));
    // Names must match to the letter: another case, a blank at the end or an empty name is not
    // found.
    for (const char *other : {"hp laserjet", "HP LaserJet ", "PDFCreator", ""})
        EXPECT_FALSE(printers.contains(QString::fromUtf8(other))) << other;
    EXPECT_TRUE(printers.contains(Printers::pdfPrinterName()));
    EXPECT_EQ(printers.defaultName(), QStringLiteral("Ufficio"));
    EXPECT_EQ(Printers({}, QString()).defaultName(), Printers::pdfPrinterName());
    // A default that is not among the installed printers is not used; the PDF printer takes its
    // place even though another one is there.
    EXPECT_EQ(Printers({QStringLiteral("A")}, QStringLiteral("Sparita")).defaultName(), Printers::pdfPrinterName());
    // The system's list is whatever is installed; the PDF printer comes with it.
    EXPECT_TRUE(Printers::system().names().endsWith(Printers::pdfPrinterName()));
}

TEST_F(Printing, PrintTargetGivesAPainterForPrintsDrawnStraightOnThePage)
{
    Printers printers({}, QString());
    // The options name no file, only a job, so the target makes its own file name in this folder,
    // beginning with the job's name.
    printers.setPdfFolder(dir.path());
    PrintTarget::Options options;
    options.jobName = QStringLiteral("Planning");
    auto target = PrintTarget::open(printers, Printers::pdfPrinterName(), options);
    ASSERT_TRUE(target->isPdf());
    EXPECT_TRUE(target->pdfPath().startsWith(dir.path() + QStringLiteral("/Planning ")));
    const QRectF page = target->printableRect();
    // Turns device units into millimetres: units divided by dots per inch, times 25.4. The result
    // is the full width of an A4 sheet, so the margins are left to whoever draws.
    EXPECT_NEAR(page.width() / target->device().logicalDpiX() * 25.4, 210, 0.5);
    for (int band = 1; band <= 2; ++band) {
        // The target opens with its first page ready. Calling newPage before the first band as
        // well would leave a blank page in front.
        if (band > 1)
            target->newPage();
        target->painter().setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        target->painter().drawText(QPointF(page.width() / 10, page.height() / 10), QStringLiteral("Fascia %1").arg(band));
        target->painter().drawRect(QRectF(0, 0, page.width() / 2, page.height() / 4));
    }
    // The file is complete only after finish, so the reading below must not come before it.
    target->finish();
    EXPECT_EQ(pdfPages(target->pdfPath()), 2);
    const QString text = pdfText(target->pdfPath());
    EXPECT_TRUE(text.contains(QStringLiteral("Fascia 1")) && text.contains(QStringLiteral("Fascia 2")));

    EXPECT_EQ(errorOf([&] { PrintTarget::open(printers, QStringLiteral("Nessuna"), options); }), ReportError::PrinterNotFound);
    // The folder "manca" does not exist. The target reports that when it is opened and does not
    // create the folder.
    EXPECT_EQ(errorOf([&] { PrintTarget::pdf(path(QStringLiteral("manca/x.pdf")), options); }), ReportError::OutputFailed);
}

TEST(PagePainter, AStretchedPictureFillsItsRectangle)
{
    // Twice as wide as it is high, so it cannot fill the square box in proportion: at 40 mm of
    // width it is 20 mm high.
    QImage rossa(20, 10, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    QByteArray byte;
    QBuffer buffer(&byte);
    ASSERT_TRUE(rossa.save(&buffer, "PNG"));
    vm::reports::ReportPage page;
    vm::reports::PageItem item;
    item.kind = vm::reports::PageItem::Kind::Picture;
    item.rect = QRectF(10, 10, 40, 40);
    item.picture = byte;
    page.items.push_back(item);
    // Draws the page on a new white sheet at each call. The page is captured by reference, so the
    // change to stretch further down shows in the next drawing.
    const auto disegna = [&] {
        QImage foglio(100, 100, QImage::Format_RGB32);
        foglio.setDotsPerMeterX(1000); // 1 pixel to the millimetre
        foglio.setDotsPerMeterY(1000);
        // A new QImage holds undefined pixels. Without this the check for white would depend on
        // what was in memory.
        foglio.fill(Qt::white);
        QPainter painter(&foglio);
        vm::reports::PagePainter::paint(painter, page);
        return foglio;
    };
    // Kept in proportion, a wide picture leaves the bottom of a square box empty; stretched, not.
    EXPECT_EQ(disegna().pixelColor(45, 45), QColor(Qt::white));
    page.items.front().stretch = true;
    EXPECT_EQ(disegna().pixelColor(45, 45), QColor(Qt::red));
    // A second point near the lower left corner: the picture must reach the whole box, not just
    // the spot where it was missing before.
    EXPECT_EQ(disegna().pixelColor(12, 48), QColor(Qt::red));
}

TEST_F(Printing, PreviewShowsThePagesWithoutWaitingAndPrintsFromItsButton)
{
    createStampa();
    fillStampa(QStringList(130, QStringLiteral("riga")));
    // No destination is set, and the request then opens the preview. It also hands over the open
    // database in place of a path to the archive.
    ReportRequest request;
    request.templateName = QStringLiteral("StampaGenerica.rpt");
    request.database = db;
    request.printerName = Printers::pdfPrinterName();
    request.pdfPath = path(QStringLiteral("dall-anteprima.pdf"));
    const ReportResult result = engine().print(request);
    // The checks that follow go through this pointer, so a missing window must end the test.
    ASSERT_TRUE(result.preview);
    EXPECT_TRUE(result.preview->isVisible());
    EXPECT_FALSE(result.preview->isModal());
    EXPECT_EQ(result.preview->pageCount(), result.pageCount);
    EXPECT_GE(result.pageCount, 2);
    EXPECT_FALSE(QFileInfo::exists(request.pdfPath)) << "a preview prints nothing by itself";

    QString printedOn;
    // Connected before the click, because the signal comes while the button is being handled. It
    // carries the name of the printer that was used.
    QObject::connect(result.preview, &ReportPreview::printed, [&](const QString &p) { printedOn = p; });
    result.preview->findChild<QPushButton *>(QStringLiteral("Stampa"))->click();
    EXPECT_EQ(printedOn, Printers::pdfPrinterName());
    // The button prints with the printer and the path of the original request, and the file has as
    // many pages as the window shows.
    EXPECT_EQ(pdfPages(request.pdfPath), result.pageCount);

    result.preview->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out. Sending
    // the waiting events does it now, and the pointer in the result then turns null by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(result.preview) << "the window deletes itself when closed";
}

// The preview's window on screens of several sizes: its designed size where it fits, else as much
// as the free area takes with the title bar and borders; always whole on the screen, centred.
TEST(PreviewWindow, FitsTheFreeAreaOfTheScreen)
{
    // The expected size is the smaller of 900 and the free width less 16, by the smaller of 1000
    // and the free height less 40. At 800 x 600 that gives 784 x 560; at 1920 x 1160 the designed
    // size fits whole.
    const struct {
        QRect libero;
        QSize attesa;
    } casi[] = {
        {QRect(0, 0, 1920, 1160), QSize(900, 1000)},
        {QRect(0, 0, 1600, 960), QSize(900, 960 - 40)},
        {QRect(0, 32, 1280, 688), QSize(900, 688 - 40)},
        {QRect(0, 0, 800, 600), QSize(800 - 16, 600 - 40)},
    };
    const QMargins cornice = ReportPreview::frameAllowance();
    for (const auto &c : casi) {
        const QRect dove = ReportPreview::placeOn(c.libero);
        EXPECT_EQ(dove.size(), c.attesa) << c.libero.width() << "x" << c.libero.height();
        // The window with its frame around it must lie in the free area. The third case starts at
        // 32 from the top, so a place computed from 0 would fail.
        EXPECT_TRUE(c.libero.contains(dove.marginsAdded(cornice))) << c.libero.width() << "x" << c.libero.height();
        // The centre of a QRect is a whole pixel, so an odd difference in width can shift it by
        // one.
        EXPECT_LE(std::abs(dove.center().x() - c.libero.center().x()), 1);
    }
}

} // namespace
