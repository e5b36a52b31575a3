#include "rooms/RigheElenco.h"

#include "shared/GestoreErrori.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

namespace vm::rooms {

QList<QStringList> RigheElenco::leggi(shared::GestoreErrori &errori, const QString &archivio, const QString &sql,
                                      const vm::db::Params &params, int colonne, int colonnaPrezzo)
{
    QList<QStringList> righe;
    const std::optional<vm::db::Database> db = errori.open(archivio);
    if (!db)
        return righe;
    errori.step([&] {
        righe.clear();
        vm::db::Recordset rs = db->openRecordset(sql, params);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int c = 0; c < colonne; ++c)
                riga << rs.value(c).toString();
            const auto prezzo = rs.value(colonnaPrezzo);
            riga[colonnaPrezzo] = prezzo.isNull() ? QString() : vm::core::ItalianFormat::formatNumber(prezzo.toDouble(), 2, false);
            righe << riga;
        }
    });
    return righe;
}

} // namespace vm::rooms
