#pragma once

#include "documents/PagamentiDocumento.h"
#include "documents/TerminePagamento.h"

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::db {
class Database;
}

namespace vm::documents {

// Turns the amount of a document into its instalments in Pagamenti: reads the document's payment
// term, splits the total by the term's VAT split mode (RipartizioneRate), gives each instalment
// its due date (CalcolaDataScadenzaRata), writes one row per instalment, then sets the state of
// every due date of the document from what is due and what is settled. A term that does not
// exist gives one instalment of the whole total, due on the base date. The callers remove the
// earlier rows of the kind first (CancellaPagamentiDocumento); the generator never changes an
// existing row beyond its state, and when rows of the kind are already there it writes none and
// says so.
class GeneratoreRate
{
public:
    // What the caller hands over: the document form when it saves an invoice or a fiscal receipt
    // (kind "DocumentoNew"), the receivables for a credit or debt split by a term ("Manuale").
    struct Richiesta {
        QString TipoDiPagamento;
        QString TipoDoc;
        vm::DateTime DataDoc;
        std::int32_t NroDoc = 0;
        QString CodCliente;
        QString DesCliente;
        double Totale = 0;      // T, VAT included, with its sign
        double Imponibile = 0;  // I
        vm::DateTime DataBase;  // the due dates count from it
        QString Saldato;        // "Saldato": generated settled; anything else open
        QString DescrizionePagamento; // the term's name
        QString Agente;
        double PercentualeProvvigione = 0;
        double Provvigione = 0; // C, the commission total
        // The caller deleted the document's rows of the kind in this same write just before: none
        // is there to count.
        bool RateDelTipoCancellate = false;
        // The term of DescrizionePagamento as the caller read it (nothing: none in the table) at a
        // moment nothing has been written since but the caller's own document rows: not read again.
        const std::optional<TerminePagamento> *TermineLetto = nullptr;
    };

    // What the write found, for a caller that shows it after: whether the term looked up is in the table.
    // And, from the one reading of the document's rows that sets the states of its due dates, what
    // the rows answer as the write leaves them: the paid state of the instalments of the kind
    // (PagamentiDocumento::StatoEPagamentiDocumento), when the states were set day by day; and
    // whether a row may carry a commission or a commission paid (else the commission states have
    // nothing to update: ProvvigioniAgente::AggiornaProvvigioniAgente would write nothing). A
    // write that failed answers nothing (no state, a commission possible).
    struct Esito {
        bool termineTrovato = false;
        std::optional<PagamentiDocumento::StatoPagamenti> statoPagamenti;
        bool provvigioni = true;
    };

    GeneratoreRate(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // One write operation; inside a write of the caller on the same archive it becomes part of it.
    // False when nothing was written.
    bool GeneraRate(const Richiesta &richiesta, Esito *esito = nullptr);
    // The same on an archive the caller holds open.
    bool GeneraRate(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito = nullptr);
    // The same for a caller whose own write is under way on `db` and answers for its failure.
    bool GeneraRateNellaScrittura(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito = nullptr);
    // Sets the state on every row of the document, of any kind, with that due date.
    static void AggiornaStatoRata(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                  std::int32_t nroDoc, const vm::DateTime &scadenza, const QString &stato);

    static QString MessaggioPagamentoEsistente();
    // The counterpart of the rows written: a manual debt (negative amount) is a supplier's,
    // everything else a customer's, as the receivables write their own rows.
    static QString TipoCliFor(const Richiesta &richiesta);

private:
    // The rows' part of GeneraRate: false when rows of the kind were there and none was written.
    static bool genera(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito);
    // What GeneraRate answers once its write is done (a write that failed leaves nothing in the esito).
    bool risposta(bool scritto, bool generate, Esito *esito);
    // The status pass over every due date of the document; what its reading answers goes to the esito.
    static void aggiornaStati(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::documents
