/*
 * Registers a credit or debit entered by hand, replacing the manual entry already held by the same
 * reference. The amount takes its sign from the type; then either the instalment generator writes
 * the rows of a payment term, or one row is written directly when no term is given. Removal of the
 * old entry and writing of the new one share a transaction that is committed only at the end, so
 * each early exit keeps the old entry. Messages raised here wait until the write is over.
 */
#include "receivables/MovimentoManuale.h"

#include "documents/GeneratoreRate.h"
#include "documents/PagamentiDocumento.h"
#include "documents/RighePagamenti.h"
#include "documents/TerminiPagamento.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <cmath>

namespace vm::receivables {

namespace {

using R = vm::documents::RighePagamenti;
using vm::documents::ChiaveDocumento;

// Describes the entry to the instalment generator. The due date and the note of the entry are not
// passed on: they serve only the single row that scriviRiga writes.
vm::documents::GeneratoreRate::Richiesta richiesta(const MovimentoManuale::Voci &voci, double importo)
{
    vm::documents::GeneratoreRate::Richiesta r;
    r.TipoDiPagamento = R::Manuale();
    r.TipoDoc = voci.TipoDoc;
    r.DataDoc = voci.DataDoc;
    r.NroDoc = voci.NroDoc;
    r.CodCliente = voci.CodCliente;
    r.DesCliente = voci.DesCliente;
    // The whole amount is taxable: no share of it is VAT.
    r.Totale = importo;
    r.Imponibile = importo;
    r.DataBase = voci.DataDoc;
    r.Saldato = R::Credito();
    r.DescrizionePagamento = voci.Pagamento;
    return r;
}

void scriviRiga(const vm::db::Database &db, const MovimentoManuale::Voci &voci, double importo)
{
    // The condition matches no row: the recordset is opened only for its columns, to add a record
    // to it.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Pagamenti WHERE 1 = 0"));
    rs.addNew();
    rs.setValue(QStringLiteral("TipoDiPagamento"), R::Manuale());
    rs.setValue(QStringLiteral("TipoDoc"), voci.TipoDoc);
    rs.setValue(QStringLiteral("DataDoc"), voci.DataDoc.dateOnly());
    rs.setValue(QStringLiteral("NroDoc"), voci.NroDoc);
    rs.setValue(QStringLiteral("CodCliente"), voci.CodCliente);
    rs.setValue(QStringLiteral("DesCliente"), voci.DesCliente);
    rs.setValue(QStringLiteral("ImportoFattura"), importo);
    // The settlement date is filled with the document's date although nothing is settled yet:
    // ImportoSaldo is 0 and the state is "Credito".
    rs.setValue(QStringLiteral("DataSaldo"), voci.DataDoc.dateOnly());
    rs.setValue(QStringLiteral("DataScadenzaRata"), voci.Scadenza.dateOnly());
    rs.setValue(QStringLiteral("DescrizionePagamento"), voci.Nota);
    rs.setValue(QStringLiteral("ImportoSaldo"), 0.0);
    rs.setValue(QStringLiteral("Saldato"), R::Credito());
    rs.setValue(QStringLiteral("TipoCliFor"), MovimentoManuale::Controparte(voci.Tipo));
    rs.update();
}

} // namespace

MovimentoManuale::MovimentoManuale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

int MovimentoManuale::Segno(const QString &tipo)
{
    if (tipo == QLatin1String("CREDITO"))
        return 1;
    if (tipo == QLatin1String("DEBITO"))
        return -1;
    return 0;
}

QString MovimentoManuale::Controparte(const QString &tipo)
{
    return tipo == QLatin1String("CREDITO") ? R::Cliente() : R::Fornitore();
}

QString MovimentoManuale::MessaggioSenzaRate()
{
    return QStringLiteral("Il pagamento scelto non ha rate: il credito / debito non è stato registrato.");
}

MovimentoManuale::Esito MovimentoManuale::Registra(const Voci &voci)
{
    // The sign typed is dropped and the type's is applied: 50 or -50 gives 50 for "CREDITO" and
    // -50 for "DEBITO". Any other type gives an amount of 0, so the caller must pass one of the
    // two.
    const double importo = std::fabs(voci.Importo) * Segno(voci.Tipo);
    Esito esito = Esito::Registrato;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Il credito / debito non è stato registrato."),
        [&](const vm::db::Database &db) {
            esito = Esito::Registrato;
            if (!voci.Pagamento.isEmpty()) {
                // Checked before the transaction opens, so that a term without instalments leaves
                // the earlier entry untouched.
                const std::optional<vm::documents::TerminePagamento> termine =
                    vm::documents::TerminiPagamento::leggi(db, voci.Pagamento);
                // A missing number of instalments counts as one. A name that finds no term is not
                // stopped here and goes on to the generator.
                if (termine && termine->NumeroDiRate.value_or(1) <= 0) {
                    esito = Esito::SenzaRate;
                    return;
                }
            }
            // The earlier entry goes only if the new one is written: a reference that still holds a
            // manual row after it (typed with leading blanks) keeps what it had.
            vm::db::Transaction sostituzione(db);
            // The type is trimmed for the removal but written as typed. With " FT" the rows of
            // "FT" are removed; if a manual row under " FT" is then found, the exit without commit
            // brings those of "FT" back.
            vm::documents::PagamentiDocumento(m_stato, m_errori)
                .CancellaPagamentiDocumento(R::Manuale(), voci.TipoDoc.trimmed(), voci.DataDoc, voci.NroDoc, R::Cancella());
            if (!voci.Pagamento.isEmpty()) {
                if (!vm::documents::GeneratoreRate(m_stato, m_errori, m_avvisi).GeneraRate(richiesta(voci, importo))) {
                    esito = Esito::Esistente; // the generator has told the operator
                    return;
                }
            } else {
                const ChiaveDocumento chiave{voci.TipoDoc, voci.DataDoc, voci.NroDoc};
                // Only manual rows count: those of another kind under the same reference do not
                // prevent the entry.
                if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Pagamenti WHERE TipoDiPagamento = ? AND ")
                                  + ChiaveDocumento::condizione(),
                              ChiaveDocumento::unisci({R::Manuale()}, chiave.parametri()))
                        .toLong()
                    > 0) {
                    esito = Esito::Esistente;
                    return;
                }
                scriviRiga(db, voci, importo);
            }
            // Reached only when the new rows are written; the exits above leave the transaction
            // uncommitted.
            sostituzione.commit();
        });
    // Tested first, because the body may have set an outcome before the write failed.
    if (!scritto)
        return Esito::NonRegistrato;
    // With a term, the generator has already spoken about the existing entry, so that case is told
    // here only for a single row.
    if (esito == Esito::SenzaRate)
        m_avvisi.messaggio(MessaggioSenzaRate(), shared::Avvisi::Icona::Attenzione);
    else if (esito == Esito::Esistente && voci.Pagamento.isEmpty())
        m_avvisi.messaggio(vm::documents::GeneratoreRate::MessaggioPagamentoEsistente(), shared::Avvisi::Icona::Nessuna);
    return esito;
}

} // namespace vm::receivables
