#pragma once

#include "statistics/CondizioniQuery.h"
#include "statistics/SelezioneVendite.h"

#include <QList>
#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::statistics {

// The sales statistics by document ("Lista Documenti"): the document headers of the selection,
// one per row or as totals (one row, or one per customer), and the sums of the selection. Only
// documents with a number above 0 count; a credit note counts with its amounts as stored, like an
// invoice (the operator leaves its type out). Throws DbError.
class StatisticheDocumenti
{
public:
    static constexpr int Colonne = 8;

    struct Totali {
        double imponibile = 0;  // rounded to the cent, a half to the even cent
        double totale = 0;
        double sconto = 0;      // the documents' discount amounts (ScontoVal)
        double scontoMerce = 0; // their goods discounts (ScontoMerceVal)
    };
    static Totali totali(const vm::db::Database &archivio, const SelezioneVendite &selezione);

    // The rows as the grid shows them: type, date (dd/mm/yyyy), number, customer, taxable amount
    // and total as amounts, the discounts as amounts when not zero. The documents in order of
    // type, date and number; with visTotali one row of sums (type, date, number and customer of
    // one document of the group), with totPerCliente too one per customer name.
    static QList<QStringList> righe(const vm::db::Database &archivio, const SelezioneVendite &selezione);

    // The documents of the selection, the header named `t`: of the types not left out (`campoTipo`:
    // the header's type or the line's), of the customer (else, with `ragSocialeNonNulla`, of any
    // customer that has a name, the empty one included), within the period. Whatever their number:
    // the list by document adds its own condition on it, the analyses of the lines none.
    static void condizioni(CondizioniQuery &c, const SelezioneVendite &selezione, const QString &campoTipo,
                           bool ragSocialeNonNulla);
};

} // namespace vm::statistics
