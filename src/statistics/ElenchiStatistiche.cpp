#include "statistics/ElenchiStatistiche.h"

#include "db/Database.h"

namespace vm::statistics {

QStringList ElenchiStatistiche::nazioni(const vm::db::Database &archivio, const std::optional<QString> &azienda)
{
    QString sql = QStringLiteral("SELECT Nazione FROM TabellaAnagraficheAssociatePrenotazioni WHERE Nazione <> ''");
    vm::db::Params valori;
    if (azienda) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        valori.emplace_back(*azienda);
    }
    QStringList nazioni;
    for (vm::db::Recordset rs = archivio.openRecordset(sql + QStringLiteral(" GROUP BY Nazione ORDER BY Nazione"), valori); !rs.eof();
         rs.moveNext())
        nazioni << rs.value(0).toString();
    return nazioni;
}

} // namespace vm::statistics
