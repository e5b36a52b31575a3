/*
 * Builds the path of the codes archive from the program folder, and reads one region's provinces
 * from an archive the caller has already opened, in the table's stored order.
 */
#include "statistics/ProvinceRegione.h"

#include "authorities/CodesArchive.h"

#include "core/Paths.h"

namespace vm::statistics {

QString ProvinceRegione::percorsoArchivioCodici(const QString &cartellaProgramma)
{
    return vm::core::Paths::join(cartellaProgramma, QString::fromLatin1(vm::authorities::CodesArchive::FileName));
}

QStringList ProvinceRegione::leggi(const vm::db::Database &archivioCodici, const QString &regione)
{
    return archivioCodici.columnTexts(QStringLiteral("SELECT Provincia FROM Regioni WHERE regione = ? ORDER BY Indice"), {regione});
}

} // namespace vm::statistics
