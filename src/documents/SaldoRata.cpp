/*
 * Records a settlement in two steps: a new row in Pagamenti, then, for a total one only, the state
 * of the rows already stored for that instalment. Both run on the connection passed in and no
 * transaction is opened here, so the two stay together only through the caller's write.
 */
#include "documents/SaldoRata.h"

#include "documents/GeneratoreRate.h"

#include "db/Database.h"

#include <vector>

namespace vm::documents {

void SaldoRata::registra(const vm::db::Database &db) const
{
    using R = RighePagamenti;
    // Paired with `valori` by position: a column added, dropped or moved here needs the same
    // change there.
    static const QStringList campi = {QStringLiteral("TipoDiPagamento"), QStringLiteral("TipoDoc"),
                                      QStringLiteral("DataDoc"),         QStringLiteral("NroDoc"),
                                      QStringLiteral("ImportoFattura"),  QStringLiteral("ImportoSaldo"),
                                      QStringLiteral("DesCliente"),      QStringLiteral("DataSaldo"),
                                      QStringLiteral("DataScadenzaRata"), QStringLiteral("DescrizionePagamento"),
                                      QStringLiteral("Saldato"),         QStringLiteral("CodCliente"),
                                      QStringLiteral("TipoCliFor")};
    // Without a due date the column gets a null, which is what the IS NULL update below looks for.
    std::vector<vm::db::Value> valori = {R::Scadenze(),
                                         documento.TipoDoc,
                                         documento.DataDoc.dateOnly(),
                                         documento.NroDoc,
                                         0.0,
                                         importo,
                                         desCliente,
                                         dataSaldo.dateOnly(),
                                         scadenza ? vm::db::Value(scadenza->dateOnly()) : vm::db::Value(),
                                         descrizione,
                                         totale ? R::Saldato() : R::Credito(),
                                         codCliente,
                                         tipoCliFor};
    db.insertRow(QStringLiteral("Pagamenti"), campi, valori);
    // A partial payment leaves the state of the other rows alone.
    if (!totale)
        return;
    // In SQL a null equals nothing, so an instalment without a due date needs its own statement.
    // Its state value goes before the key's values because the SET placeholder comes first.
    if (scadenza)
        GeneratoreRate::AggiornaStatoRata(db, documento.TipoDoc, documento.DataDoc, documento.NroDoc, *scadenza, R::Saldato());
    else
        db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE DataScadenzaRata IS NULL AND ") + ChiaveDocumento::condizione(),
                   ChiaveDocumento::unisci({R::Saldato()}, documento.parametri()));
}

} // namespace vm::documents
