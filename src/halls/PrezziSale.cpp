/*
 * Finds hall and meal prices by querying two price-list tables with progressively looser filters
 * and taking the first row that answers. The database is passed in on every call and nothing is
 * kept between calls. Finding no row gives an empty optional, so a caller can tell a missing price
 * from a stored price of 0.
 */
#include "halls/PrezziSale.h"

#include "halls/ListinoSale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"
#include "db/DateTime.h"

namespace vm::halls {

QString PrezziSale::ConvertiInGiorno(int giornoSettimana)
{
    if (giornoSettimana < 1 || giornoSettimana > 7)
        return QString();
    // Sunday = 1 here, Monday = 1 in the calendar's names.
    return vm::core::ItalianFormat::weekdayName(giornoSettimana == 1 ? 7 : giornoSettimana - 1);
}

std::optional<PrezziSale::PrezzoGiorno> PrezziSale::prezzoGiorno(const vm::db::Database &db, const QString &listino,
                                                                 const QString &codiceTipologia, const QString &evento,
                                                                 const vm::DateTime &giorno)
{
    const QString tutti = QString::fromLatin1(ListinoSale::Tutti);
    const QString nome = vm::core::ItalianFormat::weekdayName(giorno);
    const QString sql = QStringLiteral("SELECT Prezzo, Iva FROM TabellaListinoSale WHERE Listino = ? AND CodiceTipologia = ?"
                                       " AND Evento = ? AND Giorno = ? ORDER BY Indice")
                        + vm::db::firstRowsClause(1);
    // Tried from the most specific to the loosest, stopping at the first hit. An empty event is
    // only looked up with the all-days row, never with a named weekday.
    const QString tentativi[][2] = {{evento, nome}, {evento, tutti}, {QString(), tutti}};
    for (const auto &t : tentativi) {
        const vm::db::Recordset rs = db.openRecordset(sql, {listino, codiceTipologia, t[0], t[1]});
        if (!rs.eof())
            return PrezzoGiorno{rs.value(0).toDouble(), rs.value(1).toDouble()};
    }
    return std::nullopt;
}

std::optional<PrezziSale::PrezziPasti> PrezziSale::prezziPasti(const vm::db::Database &db, const QString &listino, const QString &evento)
{
    const QString campi = QStringLiteral("SELECT Colazione, Pranzo, Cena FROM TabellaPastiSale WHERE Listino = ?");
    vm::db::Recordset rs = db.openRecordset(campi + QStringLiteral(" AND Evento = ? ORDER BY Indice") + vm::db::firstRowsClause(1),
                                            {listino, evento});
    // Dropping the event filter means the prices may come from a row of another event: the one
    // with the lowest Indice in the list.
    if (rs.eof())
        rs = db.openRecordset(campi + QStringLiteral(" ORDER BY Indice") + vm::db::firstRowsClause(1), {listino});
    if (rs.eof())
        return std::nullopt;
    return PrezziPasti{rs.value(0).toDouble(), rs.value(1).toDouble(), rs.value(2).toDouble()};
}

} // namespace vm::halls
