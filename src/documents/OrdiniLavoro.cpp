/*
 * Resolves the work order that a document's reference names into its Indice, with 0 for no link.
 * RiferimentoAdOrdine screens the typed texts first, so that the archive is queried only for a
 * plausible reference.
 */
#include "documents/OrdiniLavoro.h"

#include "documents/ValoriDocumento.h"

#include "db/Database.h"

namespace vm::documents {

bool OrdiniLavoro::RiferimentoAdOrdine(const QString &rifTipoDoc, const QString &rifDataDoc, const QString &rifNroDoc)
{
    // The type must match exactly: a trailing blank or another letter case makes the result false.
    return DataDocumento(rifDataDoc) && NumeroIniziale(rifNroDoc) != 0 && !rifTipoDoc.trimmed().isEmpty()
           && rifTipoDoc == TipoOrdineLavoro();
}

std::int32_t OrdiniLavoro::TrovaIndiceAssociato(const vm::db::Database &db, const QString &rifTipoDoc,
                                                const QString &rifDataDoc, const QString &rifNroDoc)
{
    if (!RiferimentoAdOrdine(rifTipoDoc, rifDataDoc, rifNroDoc))
        return 0;
    const QString tabella = QStringLiteral("TabellaOrdiniLavori");
    if (!db.tableExists(tabella))
        return 0;
    // The dereference relies on the check above, which refused texts without a date.
    const vm::DateTime giorno = *DataDocumento(rifDataDoc);
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice FROM TabellaOrdiniLavori WHERE NumeroOrdineLavoro = ? AND DataOrdineLavoro >= ? "
                       "AND DataOrdineLavoro < ?"),
        {NumeroIniziale(rifNroDoc), giorno, giorno.addDays(1)});
    return rs.eof() ? 0 : std::int32_t(rs.value(0).toLong());
}

} // namespace vm::documents
