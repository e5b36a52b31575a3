#pragma once

#include "documents/RighePagamenti.h"

#include <QString>
#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::documents {

// The instalments of a stored document as its print lists them: one line per due date, the date
// and the amount due right-aligned ("31/01/2025         61,00"), in the order of the dates. Only
// the instalment rows ("DocumentoNew") count; settlements are not instalments.
class ScadenzeDocumento
{
public:
    static QStringList righe(const vm::db::Database &db, const ChiaveDocumento &chiave);
    // The lines, each ending with a line feed and a carriage return as the templates split them.
    static QString testo(const vm::db::Database &db, const ChiaveDocumento &chiave);
};

} // namespace vm::documents
