#pragma once

#include "documents/RighePagamenti.h"

#include <QString>

namespace vm::db {
class Database;
}

namespace vm::documents {

// What is owed for a sale that a conversion bills again (a receipt turned into an invoice): the
// new document's instalments stand, and those of the document it comes from that are still open
// are settled by it, so that the sale is owed once. Each open instalment (the rows of one due date
// in "Credito": what they are due less what they settled) gets a settlement row of what is open,
// dated the new document's day and naming it, and all of its rows become "Saldato", as a
// settlement recorded in the receivables does: the rows already there stay, and deleting that
// settlement in the receivables opens the instalment again.
class RateRifatturate
{
public:
    // Whether the conversion bills the same sale again: both types have instalments. A type
    // without them (a credit note, a delivery note, a quotation) neither owes anything to close
    // nor makes anything owed.
    static bool RifatturaLaVendita(const QString &tipoOrigine, const QString &tipoNuovo)
    {
        return RighePagamenti::ConRate(tipoOrigine) && RighePagamenti::ConRate(tipoNuovo);
    }

    // Inside the conversion's write: the open instalments of `origine` settled by `nuovo`. The
    // number of instalments settled.
    static int SaldaRateAperte(const vm::db::Database &db, const ChiaveDocumento &origine, const ChiaveDocumento &nuovo);

    // The settlement's note: "Trasformata in Fattura n.ro 1 del 15/03/2025", or the document alone
    // where that does not fit the field.
    static QString Nota(const ChiaveDocumento &nuovo);
};

} // namespace vm::documents
