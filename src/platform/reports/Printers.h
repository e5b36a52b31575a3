#pragma once

#include <QString>
#include <QStringList>

namespace vm::reports {

// The printers a workstation can print to: the installed ones, as the system lists them, and the
// PDF printer, which is always there and writes a PDF file. Names are matched exactly (letter case
// counts, no trimming), as the printer lookups of the program match them.
class Printers
{
public:
    static QString pdfPrinterName() { return QStringLiteral("Velmora PDF"); }

    // The printers installed on this workstation.
    static Printers system();
    // A given list, for tests and for a workstation whose list is known.
    Printers(const QStringList &installed, const QString &defaultPrinter);

    const QStringList &installedNames() const { return m_installed; }
    QStringList names() const; // the installed printers, then the PDF printer
    bool contains(const QString &name) const;
    static bool isPdfPrinter(const QString &name) { return name == pdfPrinterName(); }
    // The system's default printer; the PDF printer when the system has none.
    QString defaultName() const;

    // Where the PDF printer writes when a print names no file: this folder (the user's Documents
    // folder unless set), a file named after the print and the time.
    void setPdfFolder(const QString &folder) { m_pdfFolder = folder; }
    QString pdfFolder() const;
    QString newPdfPath(const QString &printName) const;

private:
    QStringList m_installed;
    QString m_default;
    QString m_pdfFolder;
};

} // namespace vm::reports
