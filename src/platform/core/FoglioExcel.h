#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::core {

// The sheets of an Excel 97-2003 workbook (.xls), read whole through FreeXL: each cell as the
// program writes it, a text as it stands, a number as a number with the Italian decimal comma, a
// date cell as dd/mm/yyyy; an empty cell is a null text.
//
// FreeXL reads out of bounds inside some damaged workbooks and can end the process that reads
// them, so the reading runs in a process of its own (the program letturafogli, beside the
// program, else the one this build makes): a workbook that ends it, or that it cannot read, is
// refused with the reader's message, and the program goes on.
class FoglioExcel
{
public:
    // The workbook's sheet names, in order; nothing when it cannot be read (`errore` says why).
    static std::optional<QStringList> fogli(const QString &percorso, QString *errore = nullptr);
    // The rows of the sheet named `foglio` (compared without regard to case, as the spreadsheet
    // program does), top to bottom, every row as wide as the sheet; nothing when the workbook or
    // the sheet cannot be read (`errore` says why).
    static std::optional<QList<QStringList>> righe(const QString &percorso, const QString &foglio, QString *errore = nullptr);

    // The reading process itself: `argomenti` are "fogli" and the workbook, or "righe", the
    // workbook and the sheet; the answer goes to standard output for the calls above. Its exit
    // code: 0 when it answered.
    static int programmaLettore(const QStringList &argomenti);
    // The reading program these calls start.
    static QString programma();
};

} // namespace vm::core
