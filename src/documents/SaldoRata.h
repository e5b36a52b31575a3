#pragma once

#include "documents/RighePagamenti.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::documents {

// A payment recorded against one instalment, as the receivables register it: a row of kind
// "Scadenze" with the instalment's document and due date, ImportoFattura 0 and the amount in
// ImportoSaldo, dated the day it is recorded. A total one is stored "Saldato" and turns every row
// of the instalment "Saldato", so that the instalment leaves the open list; a partial one stays
// "Credito" and lowers what is open. Deleting it in the receivables opens the instalment again.
// Every settlement row is written here, whoever records it (the receivables, a conversion that
// bills a sale again).
struct SaldoRata {
    ChiaveDocumento documento;
    std::optional<vm::DateTime> scadenza; // none: the instalment of the document's rows without a due date
    double importo = 0;                   // with the sign of what is open
    bool totale = false;
    vm::DateTime dataSaldo;
    QString descrizione;
    vm::db::Value codCliente;
    vm::db::Value desCliente;
    vm::db::Value tipoCliFor;

    // Inside the caller's write, which answers for its failure.
    void registra(const vm::db::Database &db) const;
};

} // namespace vm::documents
