/*
 * Keeps the printer list and default name it was built with, adds the PDF printer to them, and
 * makes up names for new PDF files; printers installed later are not seen until a new object is
 * made.
 */
#include "reports/Printers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace vm::reports {

Printers Printers::system()
{
    return Printers(QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName());
}

Printers::Printers(const QStringList &installed, const QString &defaultPrinter)
    : m_installed(installed), m_default(defaultPrinter)
{
}

QStringList Printers::names() const
{
    QStringList all = m_installed;
    all.append(pdfPrinterName());
    return all;
}

bool Printers::contains(const QString &name) const
{
    return isPdfPrinter(name) || m_installed.contains(name, Qt::CaseSensitive);
}

QString Printers::defaultName() const
{
    // A default that is not in the installed list counts as none.
    return m_default.isEmpty() || !m_installed.contains(m_default) ? pdfPrinterName() : m_default;
}

QString Printers::pdfFolder() const
{
    return m_pdfFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : m_pdfFolder;
}

QString Printers::newPdfPath(const QString &printName) const
{
    // Drops a folder and the last extension: "Elenco.rpt" gives "Elenco".
    QString base = QFileInfo(printName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Stampa");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir folder(pdfFolder());
    QString path = folder.filePath(base + u' ' + stamp + QStringLiteral(".pdf"));
    // The stamp counts whole seconds, so a second print of that name within one second gets "
    // (2)".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1 %2 (%3).pdf").arg(base, stamp).arg(n));
    return path;
}

} // namespace vm::reports
