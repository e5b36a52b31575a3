#pragma once

#include "documents/RighePagamenti.h"

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::db {
class Database;
}

namespace vm::documents {

// The services over the payment rows of one document (Pagamenti) that the document form and the
// receivables use without knowing the rows' kinds: clearing a document's instalments before they
// are generated again or when the document goes, whether it is paid and whether its paid state
// may still change by hand, marking an instalment settled, and the warning before a change that
// would break the link between a document and what was recorded against it. A settlement row is
// one of kind "Scadenze" or without a kind.
//
// Each call opens the archive at PercorsoArchivio. A write is one transaction: inside a write of
// the caller on the same archive (the document save) it becomes part of it; on its own, a failure
// leaves nothing of it and the operator is told. Reads that fail give their not-found answer.
class PagamentiDocumento
{
public:
    PagamentiDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // With the action "CANCELLA" (exactly) deletes the document's rows of the kind; in every case
    // sets "Credito" on the document's settlement rows. True when the document has no settlement
    // row, false when it had some (or when the write failed).
    bool CancellaPagamentiDocumento(const QString &tipoPagamento, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                    std::int32_t nroDoc, const QString &azione);
    // The same on an archive the caller holds open.
    bool CancellaPagamentiDocumento(const vm::db::Database &db, const QString &tipoPagamento, const QString &tipoDoc,
                                    const vm::DateTime &dataDoc, std::int32_t nroDoc, const QString &azione);
    // 1 when the document has rows of the kind and none of them is "Credito"; else 0.
    int StatoPagamentoDocumento(const QString &tipoPagamento, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                std::int32_t nroDoc);
    // 1 when every row of the document is an instalment ("DocumentoNew") or an agent's row, and
    // when it has none; 0 when a row has another kind or none. The kind given is not used.
    int EsistonoPagamentiDocumento(const QString &tipoPagamento, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                   std::int32_t nroDoc);
    // Both answers for the document's instalments of the kind, read in one statement: what
    // StatoPagamentoDocumento and EsistonoPagamentiDocumento give (0 and 0 when it cannot be read).
    struct StatoPagamenti {
        int saldato = 0;
        int soloRate = 0;
    };
    StatoPagamenti StatoEPagamentiDocumento(const QString &tipoPagamento, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                            std::int32_t nroDoc);
    // The same on an archive the caller holds open (its read snapshot or its write).
    StatoPagamenti StatoEPagamentiDocumento(const vm::db::Database &db, const QString &tipoPagamento, const QString &tipoDoc,
                                            const vm::DateTime &dataDoc, std::int32_t nroDoc);
    // Sets the state on every row of the document, of any kind, with that due date. False when the
    // write failed.
    bool SegnaRataSaldata(const QString &tipoDoc, const vm::DateTime &dataDoc, const vm::DateTime &scadenza,
                          std::int32_t nroDoc, const QString &stato);
    // True when the caller must stop. Outside the silent mode, when a row of the document is of
    // another kind than "DocumentoNew" (an agent's row counts, a row without a kind does not), it
    // asks `continuare` the question below: a yes goes on (false), a no stops (true). The key is
    // the document form's fields as typed; one that is no date or number matches no row.
    bool ControllaOperazioniCollegate(const QString &tipoDoc, const QString &dataDoc, const QString &nroDoc,
                                      const std::function<bool(const QString &domanda)> &continuare);
    // The same in two halves, for a caller that reads its checks at one moment and asks after:
    // whether the question is to be asked, read on an archive the caller holds open, and the
    // question itself (true when the caller must stop).
    // With `saldi`, the same reading also counts the document's settlement rows (those
    // CancellaPagamentiDocumento sets "Credito" on), for the key read; left empty when nothing was read.
    struct Saldi {
        ChiaveDocumento chiave;
        std::int64_t righe = 0;
    };
    // With `lette`, the document's rows as read for that key at a moment that still holds answer
    // without a reading (another key's are not used).
    struct Righe;
    bool OperazioniCollegateDaChiedere(const vm::db::Database &db, const QString &tipoDoc, const QString &dataDoc,
                                       const QString &nroDoc, std::optional<Saldi> *saldi = nullptr, const Righe *lette = nullptr);
    static bool ChiediOperazioniCollegate(const std::function<bool(const QString &domanda)> &continuare);

    static QString DomandaOperazioniCollegate();

    // What the document's rows answer, read in one statement: the paid state of its instalments of
    // the kind (StatoEPagamentiDocumento), whether a row is of another kind than "DocumentoNew"
    // (the question of ControllaOperazioniCollegate) and its settlement rows (Saldi).
    struct Righe {
        StatoPagamenti stato;
        bool collegate = false;
        Saldi saldi;
    };
    // Nothing when the reading failed (the error routine answered go on).
    std::optional<Righe> LeggiRighe(const vm::db::Database &db, const QString &tipoPagamento, const ChiaveDocumento &chiave);

    // The rows' part of CancellaPagamentiDocumento alone, for a caller whose own write is under way
    // on `db` and answers for its failure: true when the document has no settlement row. With
    // `letti`, a count of that key's settlement rows that still holds (no row of the key written
    // since it was read, here or elsewhere): where it found none, none is set "Credito".
    static bool CancellaNellaScrittura(const vm::db::Database &db, const QString &tipoPagamento, const ChiaveDocumento &chiave,
                                       const QString &azione, const std::optional<Saldi> &letti = std::nullopt);

private:
    // Whether a row of the document is of another kind than "DocumentoNew" (an agent's counts, one
    // without a kind does not); with `saldi`, also how many settlement rows it has.
    bool collegate(const vm::db::Database &db, const ChiaveDocumento &chiave, std::optional<Saldi> *saldi = nullptr);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
