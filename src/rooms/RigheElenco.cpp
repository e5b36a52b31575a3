/*
 * Reads a price list for its grid and builds the name by which a save's questions call one of its
 * rows. The query is put together from the caller's pieces, and the rows come back as text, with
 * the optional comparison copy taken under the same snapshot.
 */
#include "rooms/RigheElenco.h"

#include "shared/GestoreErrori.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

namespace vm::rooms {

QList<QStringList> RigheElenco::leggi(shared::GestoreErrori &errori, const QString &archivio, const QString &colonne,
                                      const shared::RigheCaricate::Selezione &selezione, const QString &ordine, int colonnaPrezzo,
                                      shared::RigheCaricate *caricate)
{
    QList<QStringList> righe;
    const std::optional<vm::db::Database> db = errori.open(archivio);
    if (!db)
        return righe;
    // Columns, table, condition and order become part of the SQL text, so they must be SQL written
    // by the program; typed values belong in the bound parameters.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(colonne, selezione.tabella);
    if (!selezione.condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + selezione.condizione;
    sql += QStringLiteral(" ORDER BY ") + ordine;
    errori.step([&] {
        righe.clear();
        // The grid never shows a row newer than the one its saves compare with.
        const vm::db::ReadSnapshot istantanea(*db);
        if (caricate)
            *caricate = shared::RigheCaricate::leggi(*db, selezione);
        vm::db::Recordset rs = db->openRecordset(sql, selezione.parametri);
        const int numero = rs.fieldCount();
        for (; !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int c = 0; c < numero; ++c)
                riga << rs.value(c).toString();
            // A missing price stays an empty text, while 45.5 becomes 45,50. The index must be
            // that of a selected column.
            const auto prezzo = rs.value(colonnaPrezzo);
            riga[colonnaPrezzo] = prezzo.isNull() ? QString() : vm::core::ItalianFormat::formatNumber(prezzo.toDouble(), 2, false);
            righe << riga;
        }
    });
    return righe;
}

shared::AltraPostazione::Record RigheElenco::record(const QString &listino, const QString &dal, const QString &al)
{
    QString nome = QStringLiteral("la riga del listino ") + listino;
    // One filled end is enough to write both words.
    if (!dal.isEmpty() || !al.isEmpty())
        nome += QStringLiteral(" dal ") + dal + QStringLiteral(" al ") + al;
    return {nome, true};
}

} // namespace vm::rooms
