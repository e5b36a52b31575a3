#pragma once

#include "documents/RighePagamenti.h"

#include <optional>

namespace vm::receivables {

// One instalment in Pagamenti: the document key and the due date, compared on the day alone. An
// instalment without a due date is the document's rows that have none.
struct ChiaveRata {
    vm::documents::ChiaveDocumento documento;
    std::optional<vm::DateTime> scadenza;

    QString condizione() const;
    vm::db::Params parametri() const;
    // "Fattura 12 del 10/03/2025, scadenza 10/04/2025", as the operator is told about it.
    QString descrizione() const;
};

} // namespace vm::receivables
