/*
 * Builds one grouped query whose company condition and bound value are added together, or not at
 * all.
 */
#include "statistics/ElenchiStatistiche.h"

#include "db/Database.h"

namespace vm::statistics {

QStringList ElenchiStatistiche::nazioni(const vm::db::Database &archivio, const std::optional<QString> &azienda)
{
    // The comparison also drops rows whose Nazione is NULL, since it is not true for them.
    QString sql = QStringLiteral("SELECT Nazione FROM TabellaAnagraficheAssociatePrenotazioni WHERE Nazione <> ''");
    vm::db::Params valori;
    if (azienda) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        valori.emplace_back(*azienda);
    }
    return archivio.columnTexts(sql + QStringLiteral(" GROUP BY Nazione ORDER BY Nazione"), valori);
}

} // namespace vm::statistics
