#include "switchboard/CorrispondenzeCamere.h"

#include "db/Database.h"

namespace vm::switchboard {

QString CorrispondenzeCamere::TrovaCorrispondenzaCamera(const vm::db::Database &db, const QString &interno)
{
    // The recreated table pairs every room with an empty code: no extension is an empty one.
    if (interno.trimmed().isEmpty())
        return QString();
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT NroCamera FROM TabellaCorrispondenzaCamereCentralino WHERE CorrispondenzaCentralino = ?"
                       " ORDER BY Indice") + vm::db::firstRowsClause(1),
        {interno});
    return rs.eof() ? QString() : rs.value(0).toString();
}

} // namespace vm::switchboard
