#pragma once

#include <QString>

namespace vm::db {
class Database;
}

namespace vm::authorities {

// The import of the police code tables of the codes archive from the official spreadsheets
// (Excel 97-2003 workbooks, one sheet per table, first row headings, columns by position), and the
// postal codes of its towns from its table Comuni.
class ImportazioneFogli
{
public:
    enum class Tabella { Documenti, Stati, Comuni, TipoAlloggiato };

    // Reads the sheet whole, then, in one transaction on the codes archive, replaces the table's
    // rows with its data rows (the heading row is never imported; a row with no cell filled is
    // passed over). A town with an end of validity in its fourth column is named with it
    // (" (Val. fino al ", the value, ")"). The error's description when the workbook, the sheet
    // or a row cannot be read or written, or when no data row gives a code: then the table is as
    // it was. "" when done. Throws vm::db::DbError for a failure of the archive.
    static QString importa(const vm::db::Database &codici, Tabella tabella, const QString &cartellaDiLavoro, const QString &foglio);

    // Each town takes the Cap of the first row of Comuni with its name and province; a town
    // without one keeps its own. Throws vm::db::DbError.
    static void AggiornaCapComuni(const vm::db::Database &codici);
};

} // namespace vm::authorities
