#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::receivables {

// The changes the receivables window makes to stored rows of Pagamenti, found by their Indice:
// the payment description edited in place, and the deletion of the rows the operator selected.
// Each is one write operation on the archive at PercorsoArchivio: a failure leaves the rows as they
// were and the operator is told. A row that another workstation deleted meanwhile is passed over.
class MovimentiRegistrati
{
public:
    MovimentiRegistrati(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Stores the description; false when the write failed (a text too long for the field fails).
    bool CambiaDescrizione(std::int64_t indice, const QString &descrizione);
    // Deletes the rows, in the order given. Deleting a settled row ("Saldato", exactly) opens its
    // instalment again: every row of its document and due date, whatever its kind, becomes
    // "Credito". False when nothing was deleted because the write failed.
    bool Cancella(const std::vector<std::int64_t> &indici);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::receivables
