/*
 * Opens a print job on an installed printer or on a PDF writer and gives both the same resolution
 * and page layout, so callers draw alike on either. Opening creates just one of the two devices;
 * the job begins with the first painter() call, gains sheets through newPage() and is closed by
 * finish(). A device that refuses one of these steps raises a ReportError.
 */
#include "reports/PrintTarget.h"

#include "reports/Printers.h"
#include "reports/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vm::reports {

std::unique_ptr<PrintTarget> PrintTarget::open(const Printers &printers, const QString &printerName,
                                               const Options &options)
{
    const QString name = printerName.isEmpty() ? printers.defaultName() : printerName;
    if (Printers::isPdfPrinter(name)) {
        const QString path = options.pdfPath.isEmpty() ? printers.newPdfPath(options.jobName) : options.pdfPath;
        auto target = pdf(path, options);
        target->m_printerName = name;
        return target;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // Both must know the name: contains() checks the list held by Printers, with exact letter
    // case, and info asks the system.
    if (!printers.contains(name) || info.isNull())
        throw ReportError(ReportError::PrinterNotFound,
                          QStringLiteral("La stampante \"%1\" non è installata.").arg(name));
    std::unique_ptr<PrintTarget> target(new PrintTarget);
    target->m_printerName = name;
    target->m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    target->m_printer->setResolution(Dpi);
    target->m_printer->setFullPage(true);
    target->m_printer->setPageLayout(options.layout);
    target->m_printer->setDocName(options.jobName);
    // A count of 0 or less still prints one copy.
    target->m_printer->setCopyCount(std::max(1, options.copies));
    return target;
}

std::unique_ptr<PrintTarget> PrintTarget::pdf(const QString &path, const Options &options)
{
    std::unique_ptr<PrintTarget> target(new PrintTarget);
    target->m_printerName = Printers::pdfPrinterName();
    // isPdf() goes by this path being filled, so it stays empty for a real printer.
    target->m_pdfPath = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(target->m_pdfPath).dir().exists())
        throw ReportError(ReportError::OutputFailed,
                          QStringLiteral("La cartella del file PDF %1 non esiste.").arg(path));
    target->m_pdf = std::make_unique<QPdfWriter>(target->m_pdfPath);
    target->m_pdf->setPageLayout(options.layout);
    target->m_pdf->setResolution(Dpi);
    target->m_pdf->setTitle(options.jobName);
    target->m_pdf->setCreator(QStringLiteral("Velmora"));
    return target;
}

PrintTarget::~PrintTarget()
{
    // Ends a job left without finish(), as when an exception unwinds it. The devices are declared
    // before the painter and so outlive it; keep that order of members.
    if (m_painter.isActive())
        m_painter.end();
}

QPagedPaintDevice &PrintTarget::device()
{
    if (m_printer)
        return *m_printer;
    return *m_pdf;
}

QPainter &PrintTarget::painter()
{
    if (!m_painter.isActive() && !m_painter.begin(&device()))
        throw ReportError(ReportError::OutputFailed,
                          isPdf() ? QStringLiteral("Impossibile scrivere il file PDF %1.").arg(m_pdfPath)
                                  : QStringLiteral("La stampante \"%1\" non accetta la stampa.").arg(m_printerName));
    return m_painter;
}

void PrintTarget::newPage()
{
    // Begins the job if nothing was drawn yet, so newPage() as the first call leaves an empty
    // first page.
    painter();
    if (!device().newPage())
        throw ReportError(ReportError::OutputFailed, QStringLiteral("Impossibile aggiungere una pagina alla stampa."));
}

void PrintTarget::finish()
{
    painter(); // a job with nothing drawn still makes its (empty) page
    // After this the painter is inactive, and another painter() call would begin on the device
    // anew.
    if (!m_painter.end())
        throw ReportError(ReportError::OutputFailed,
                          isPdf() ? QStringLiteral("Impossibile completare il file PDF %1.").arg(m_pdfPath)
                                  : QStringLiteral("La stampa su \"%1\" non è riuscita.").arg(m_printerName));
}

QRectF PrintTarget::printableRect() const
{
    if (m_printer)
        return m_printer->pageRect(QPrinter::DevicePixel);
    // The whole sheet, whatever margins the layout has: A4 is 210 x 297 mm, at 600 dpi about 4961
    // x 7016 units.
    const QSizeF mm = m_pdf->pageLayout().fullRect(QPageLayout::Millimeter).size();
    return QRectF(0, 0, mm.width() / 25.4 * m_pdf->resolution(), mm.height() / 25.4 * m_pdf->resolution());
}

} // namespace vm::reports
