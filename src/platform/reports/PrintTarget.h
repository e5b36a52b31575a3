#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

class QPdfWriter;
class QPrinter;

namespace vm::reports {

class Printers;

// A print job on a printer or in a PDF file, for everything that draws pages: the report layer and
// the prints drawn straight on the printer (the planning chart, the statistics chart). The device
// shows the whole sheet from its top left corner, in device units (logicalDpiX per inch). Every
// page drawn between the first painter() and finish() is one job, or one PDF file.
class PrintTarget
{
public:
    // Every print is drawn at this resolution, on a printer as in a PDF: the report layer measures
    // its texts at it (TextMetrics), so that what it fits in a box prints in that box.
    static constexpr int Dpi = 600;

    struct Options {
        QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
        QString jobName = QStringLiteral("Velmora");
        int copies = 1;  // a printer makes them itself; into a PDF the caller draws the pages again
        QString pdfPath; // for the PDF printer: the file; empty: a new file in the PDF folder
    };

    // The printer of that exact name, or the PDF printer; an empty name is the default printer.
    // Throws ReportError(PrinterNotFound) for a name that is not installed.
    static std::unique_ptr<PrintTarget> open(const Printers &printers, const QString &printerName,
                                             const Options &options);
    // A PDF file, whatever the printers.
    static std::unique_ptr<PrintTarget> pdf(const QString &path, const Options &options);

    ~PrintTarget();
    PrintTarget(const PrintTarget &) = delete;
    PrintTarget &operator=(const PrintTarget &) = delete;

    QPagedPaintDevice &device();
    // The painter of the job, begun on first use: ReportError(OutputFailed) when the device refuses.
    QPainter &painter();
    void newPage();
    // Ends the job: the pages go to the printer, or the PDF file is complete.
    void finish();

    bool isPdf() const { return !m_pdfPath.isEmpty(); }
    const QString &pdfPath() const { return m_pdfPath; }
    const QString &printerName() const { return m_printerName; }
    // The part of the sheet the device can print on, in device units.
    QRectF printableRect() const;

private:
    PrintTarget() = default;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPainter m_painter;
    QString m_pdfPath;
    QString m_printerName;
};

} // namespace vm::reports
