/*
 * Edits one payment's description, or deletes a set of payments, in a single write on the archive.
 * Each operation first reads the rows again inside that write and compares them with the list's
 * own reading, so a row that changed meanwhile is left alone and reported by name. The names in
 * those reports come from the list's reading, since the stored row may be gone. Deleting a settled
 * row also reopens the rest of its instalment.
 */
#include "receivables/MovimentiRegistrati.h"

#include "receivables/ChiaveRata.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::receivables {

namespace {

using R = vm::documents::RighePagamenti;

const QString RigaPerIndice = QStringLiteral("SELECT * FROM Pagamenti WHERE Indice = ?");

// A payment as the messages name it, from the row as the list read it.
shared::AltraPostazione::Record pagamentoNominato(const shared::RigheCaricate &lette, std::int64_t indice)
{
    const auto valore = [&](const char *colonna) { return lette.valore(indice, QString::fromLatin1(colonna)); };
    ChiaveRata rata;
    rata.documento.TipoDoc = valore("TipoDoc").toString();
    rata.documento.DataDoc = valore("DataDoc").toDate();
    rata.documento.NroDoc = std::int32_t(valore("NroDoc").toLong());
    // A missing due date leaves the key's date empty, which is different from any real day.
    if (const vm::db::Value scadenza = valore("DataScadenzaRata"); !scadenza.isNull())
        rata.scadenza = scadenza.toDate();
    // The amount settled names the payment when there is one, otherwise the amount due: a row with
    // ImportoSaldo 0 and ImportoFattura 120 is named by 120.
    const double somma = valore("ImportoSaldo").toDouble() != 0 ? valore("ImportoSaldo").toDouble() : valore("ImportoFattura").toDouble();
    return {QStringLiteral("il pagamento di ") + shared::FormattaValuta(somma) + QStringLiteral(" di ") + valore("DesCliente").toString()
                + QStringLiteral(", rata ") + rata.descrizione(),
            false};
}

} // namespace

MovimentiRegistrati::MovimentiRegistrati(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool MovimentiRegistrati::CambiaDescrizione(std::int64_t indice, const QString &descrizione, shared::RigheCaricate &elencate,
                                            std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    // Cleared before the write as well as inside it, so that a write that fails before its body
    // runs does not hand back the clash of an earlier call.
    conflitto.reset();
    // A reading of this row alone: the comparison and the reading back below then concern one row,
    // not the whole list.
    const shared::RigheCaricate sola = elencate.riga(indice);
    shared::RigheCaricate scritta;
    const bool eseguita =
        m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La descrizione del pagamento non è stata modificata."),
                       [&](const vm::db::Database &db) {
                           conflitto.reset();
                           vm::db::Recordset rs = db.openRecordset(RigaPerIndice, {qint64(indice)});
                           // The row still there, its description as the list showed it.
                           const shared::AltraPostazione::Record nome = pagamentoNominato(elencate, indice);
                           if (rs.eof()) {
                               conflitto = shared::AltraPostazione::Conflitto{nome, shared::AltraPostazione::Stato::Cancellata};
                               return;
                           }
                           // Only the description is compared, so a change to another column does
                           // not stop the edit. A row that the list did not hold is refused as
                           // changed, because there is nothing to compare it with.
                           if (!sola.contiene(indice) || sola.cambiata(sola.rileggi(db), indice, QStringLiteral("DescrizionePagamento"))) {
                               conflitto = shared::AltraPostazione::Conflitto{nome, shared::AltraPostazione::Stato::Modificata};
                               return;
                           }
                           rs.edit();
                           rs.setValue(QStringLiteral("DescrizionePagamento"), descrizione);
                           rs.update();
                           // Read back within the same write, so that the list receives the row as
                           // stored and not the text as passed.
                           scritta = sola.rileggi(db);
                       });
    // The list's reading holds the row as written here: the next command compares with it.
    if (eseguita && !conflitto)
        elencate.sostituisci(scritta, {});
    // A clash also returns true, since the write itself went through: the caller must look at the
    // conflict before taking the description as stored.
    return eseguita;
}

MovimentiRegistrati::Cancellazione MovimentiRegistrati::Cancella(const std::vector<std::int64_t> &indici,
                                                                 const shared::RigheCaricate &elencate)
{
    Cancellazione esito;
    esito.eseguita = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("I pagamenti selezionati non sono stati cancellati."),
        [&](const vm::db::Database &db) {
            esito.lasciate.clear();
            // Every row compared before any is deleted: deleting a settled row reopens the other
            // rows of its instalment, a change of this delete's own, not another workstation's.
            std::vector<std::int64_t> daCancellare;
            // One reading serves the whole comparison, so the selected rows are judged against the
            // same moment.
            const shared::RigheCaricate ora = elencate.letta() ? elencate.rileggi(db) : shared::RigheCaricate();
            for (const std::int64_t indice : indici) {
                // A row the list never read is none the operator marked.
                if (!elencate.contiene(indice))
                    continue;
                switch (elencate.stato(ora, indice)) {
                case shared::RigheCaricate::Stato::Invariata: daCancellare.push_back(indice); break;
                case shared::RigheCaricate::Stato::Modificata: esito.lasciate << pagamentoNominato(elencate, indice).nome; break;
                case shared::RigheCaricate::Stato::Cancellata: break; // gone already: nothing lost
                }
            }
            for (const std::int64_t indice : daCancellare) {
                // The row is looked up again at its turn, because the deletions before it may have
                // changed it. Of two settled rows of one instalment, deleting the first turns the
                // second into "Credito", so the second is then deleted without another reopening.
                vm::db::Recordset rs = db.openRecordset(RigaPerIndice, {qint64(indice)});
                // An Indice given twice passes the comparison twice; the second time its row is
                // already gone.
                if (rs.eof())
                    continue;
                const bool saldato = rs.value(QStringLiteral("Saldato")).toString() == R::Saldato()
                                     && !rs.value(QStringLiteral("Saldato")).isNull();
                // The key is taken while the record still exists: the update after the deletion
                // needs it.
                ChiaveRata rata;
                rata.documento.TipoDoc = rs.value(QStringLiteral("TipoDoc")).toString();
                rata.documento.DataDoc = rs.value(QStringLiteral("DataDoc")).toDate();
                rata.documento.NroDoc = std::int32_t(rs.value(QStringLiteral("NroDoc")).toLong());
                if (const vm::db::Value scadenza = rs.value(QStringLiteral("DataScadenzaRata")); !scadenza.isNull())
                    rata.scadenza = scadenza.toDate();
                // A row without a document date has no complete key, so deleting it reopens
                // nothing.
                const bool conDocumento = !rs.value(QStringLiteral("DataDoc")).isNull();
                // Deleted before the update, which therefore touches only the rows that remain of
                // the instalment.
                rs.deleteRecord();
                // The instalment that this settled row closed is open again.
                if (saldato && conDocumento)
                    db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE ") + rata.condizione(),
                               vm::documents::ChiaveDocumento::unisci({R::Credito()}, rata.parametri()));
            }
        });
    return esito;
}

QString MovimentiRegistrati::messaggioNonCancellati(const QStringList &lasciate)
{
    QString testo = QString::fromUtf8(NonCancellati);
    for (const QString &riga : lasciate)
        testo += QStringLiteral("\n- ") + riga;
    return testo;
}

} // namespace vm::receivables
