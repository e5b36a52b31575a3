// Printing a long list: the generic list template over 10 000 rows of Stampa to one PDF, against
// writing the same lines to a plain text file, in the same run.
//
//   bench_reports [rows] [folder]   (default 10000 rows, a temporary folder removed afterwards)

#include "reports/Printers.h"
#include "reports/ReportEngine.h"
#include "reports/TemplateLocator.h"

#include "db/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace vm;
using Clock = std::chrono::steady_clock;

namespace {

// A steady clock never steps back, so a change of the system time during a run cannot distort a
// measured span.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Expects an archive without a Stampa table, which main ensures by deleting the old file first.
// The loop sets Descrizione alone; Indice, IndiceRif and DescrizioneMemo are left to the layer.
void createStampa(const db::Database &archive, int rows)
{
    using namespace vm::db;
    const QString t = QStringLiteral("Stampa");
    archive.createTable(t, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    archive.appendField(t, FieldDef{QStringLiteral("Descrizione"), FieldType::Text, 200, true, false});
    archive.appendField(t, FieldDef{QStringLiteral("IndiceRif"), FieldType::Long, 0, true, false});
    archive.appendField(t, FieldDef{QStringLiteral("DescrizioneMemo"), FieldType::Memo, 0, true, false});
    archive.appendIndex(t, IndexDef{QStringLiteral("Primario"), QStringLiteral("Indice"), false, true});
    // One transaction holds all the rows; otherwise each update would be a commit of its own, and
    // filling a long list would take far longer.
    Transaction tx(archive);
    Recordset rs = archive.openRecordset(QStringLiteral("SELECT * FROM Stampa"));
    for (int i = 1; i <= rows; ++i) {
        rs.addNew();
        // Negative widths pad on the right, so the columns line up. Row 125 gives Camera 105 (125
        // % 60 = 5), Rossi Mario 28 (125 % 97 = 28) and 875,25 (125 * 7, then 125 % 100). Up to
        // row 999999 a line is 63 characters, well within the field's 200.
        rs.setValue(QStringLiteral("Descrizione"),
                    QStringLiteral("%1 | %2 | %3 | %4 |")
                        .arg(i, 6)
                        .arg(QStringLiteral("Camera %1").arg(100 + i % 60), -14)
                        .arg(QStringLiteral("Rossi Mario %1").arg(i % 97), -20)
                        .arg(QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QChar(u'0')), 12));
        rs.update();
    }
    tx.commit();
}

// The same lines the print shows, read the same way, written as text.
void writeText(const db::Database &archive, const QString &path)
{
    // The file is closed when this object goes out of scope, so flushing its buffer counts in the
    // time the caller measures.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        std::exit(1);
    // Without the ORDER BY the engine would be free to return the rows in another order.
    db::Recordset rs = archive.openRecordset(QStringLiteral("SELECT Descrizione FROM Stampa ORDER BY Indice"));
    for (; !rs.eof(); rs.moveNext()) {
        out.write(rs.value(0).toString().toUtf8());
        out.write("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin when constructed. Offscreen
    // lets the run work without a display; a platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    QDir().mkpath(folder);

    const QString archivePath = QDir(folder).filePath(QStringLiteral("Archivio.mdb"));
    // An Archivio.mdb already in the chosen folder is deleted, so never point this at a folder
    // holding a real archive.
    QFile::remove(archivePath);
    const db::Database archive = db::Database::create(archivePath);
    createStampa(archive, rows);

    reports::ReportEngine engine(reports::TemplateLocator(QString(), QStringLiteral(VM_REPORT_TEMPLATES)),
                                 reports::Printers({}, QString()));
    reports::ReportRequest request;
    request.templateName = QStringLiteral("StampaGenerica.rpt");
    request.database = archive;
    request.destination = reports::ReportRequest::Destination::PdfFile;
    request.pdfPath = QDir(folder).filePath(QStringLiteral("StampaGenerica.pdf"));
    const QString textPath = QDir(folder).filePath(QStringLiteral("StampaGenerica.txt"));

    // One warm-up of each, so that fonts and the archive's pages are loaded before timing.
    engine.print(request);
    writeText(archive, textPath);

    auto start = Clock::now();
    // Timed apart for the report only: print below is given the request, not these pages, and this
    // time is not subtracted from the PDF's.
    const std::vector<reports::ReportPage> pages = engine.layout(request);
    const double layoutSeconds = secondsSince(start);

    start = Clock::now();
    const reports::ReportResult result = engine.print(request);
    const double pdfSeconds = secondsSince(start);

    start = Clock::now();
    // Opening for writing truncates the warm-up's file, so the size printed below is that of one
    // pass.
    writeText(archive, textPath);
    const double textSeconds = secondsSince(start);

    std::printf("rows:                 %d\n", rows);
    std::printf("pages:                %d (layout alone %.3f s)\n", result.pageCount, layoutSeconds);
    std::printf("PDF print:            %.3f s, %lld bytes\n", pdfSeconds,
                static_cast<long long>(QFileInfo(request.pdfPath).size()));
    std::printf("plain text file:      %.3f s, %lld bytes\n", textSeconds,
                static_cast<long long>(QFileInfo(textPath).size()));
    // A text time of zero prints 0.0 instead of dividing by it; 1.2 s against 0.01 s would print
    // 120.0.
    std::printf("ratio PDF / text:     %.1f\n", textSeconds > 0 ? pdfSeconds / textSeconds : 0.0);
    return 0;
}
