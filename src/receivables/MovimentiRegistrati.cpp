#include "receivables/MovimentiRegistrati.h"

#include "receivables/ChiaveRata.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::receivables {

namespace {

using R = vm::documents::RighePagamenti;

const QString RigaPerIndice = QStringLiteral("SELECT * FROM Pagamenti WHERE Indice = ?");

} // namespace

MovimentiRegistrati::MovimentiRegistrati(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool MovimentiRegistrati::CambiaDescrizione(std::int64_t indice, const QString &descrizione)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La descrizione del pagamento non è stata modificata."),
                          [&](const vm::db::Database &db) {
                              vm::db::Recordset rs = db.openRecordset(RigaPerIndice, {qint64(indice)});
                              if (rs.eof())
                                  return;
                              rs.edit();
                              rs.setValue(QStringLiteral("DescrizionePagamento"), descrizione);
                              rs.update();
                          });
}

bool MovimentiRegistrati::Cancella(const std::vector<std::int64_t> &indici)
{
    return m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("I pagamenti selezionati non sono stati cancellati."),
        [&](const vm::db::Database &db) {
            for (const std::int64_t indice : indici) {
                vm::db::Recordset rs = db.openRecordset(RigaPerIndice, {qint64(indice)});
                if (rs.eof())
                    continue;
                const bool saldato = rs.value(QStringLiteral("Saldato")).toString() == R::Saldato()
                                     && !rs.value(QStringLiteral("Saldato")).isNull();
                ChiaveRata rata;
                rata.documento.TipoDoc = rs.value(QStringLiteral("TipoDoc")).toString();
                rata.documento.DataDoc = rs.value(QStringLiteral("DataDoc")).toDate();
                rata.documento.NroDoc = std::int32_t(rs.value(QStringLiteral("NroDoc")).toLong());
                if (const vm::db::Value scadenza = rs.value(QStringLiteral("DataScadenzaRata")); !scadenza.isNull())
                    rata.scadenza = scadenza.toDate();
                const bool conDocumento = !rs.value(QStringLiteral("DataDoc")).isNull();
                rs.deleteRecord();
                // The instalment that this settled row closed is open again.
                if (saldato && conDocumento)
                    db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE ") + rata.condizione(),
                               vm::documents::ChiaveDocumento::unisci({R::Credito()}, rata.parametri()));
            }
        });
}

} // namespace vm::receivables
