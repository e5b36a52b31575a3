#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The commission state of a document's payment rows. An instalment ("DocumentoNew") may carry an
// agent and the commission of that instalment; a commission paid is a row of kind "Agente" for the
// same document and due date with the amount paid. After every save of the document both sides
// are compared instalment by instalment and marked "Saldato" (paid in full) or "" (open) in
// StatoProvvigione. Amounts are compared in cents.
class ProvvigioniAgente
{
public:
    ProvvigioniAgente(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Updates StatoProvvigione on the document's instalments that carry an agent and on its
    // "Agente" rows; other rows stay as they are. One write operation, part of the caller's when
    // one is under way. False when nothing was written.
    bool AggiornaProvvigioniAgente(const QString &tipoDoc, const vm::DateTime &dataDoc, std::int32_t nroDoc);
    // The same on an archive the caller holds open.
    bool AggiornaProvvigioniAgente(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                   std::int32_t nroDoc);
    // The same for a caller whose own write is under way on `db` and answers for its failure.
    static void AggiornaNellaScrittura(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                       std::int32_t nroDoc);

    // Whether a row of kind "Agente" of the document and due date has exactly this agent (letter
    // case counting) and a paid amount equal to the commission.
    static bool LeggiProvvigioneSaldata(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                        std::int32_t nroDoc, const vm::DateTime &scadenza, double provvigione,
                                        const QString &agente);
    // Whether the first instalment of the document, due date and agent (as the archive compares
    // texts) has a commission equal to the amount paid.
    static bool SommaProvvigioniRata(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                     std::int32_t nroDoc, const vm::DateTime &scadenza, double pagato, const QString &agente);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
