#pragma once

#include "db/Database.h"

#include <QString>
#include <QStringList>

namespace vm::statistics {

// The provinces of a region, from the table Regioni of the codes archive ArchivioCodici.mdb in
// the program folder: the region filter of the statistics takes the guests of these provinces.
class ProvinceRegione
{
public:
    static QString percorsoArchivioCodici(const QString &cartellaProgramma);
    // The provinces of the rows whose region is the name given (as the window's list holds it;
    // trailing blanks do not count), in the table's order. Throws DbError.
    static QStringList leggi(const vm::db::Database &archivioCodici, const QString &regione);
};

} // namespace vm::statistics
