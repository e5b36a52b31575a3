/*
 * Reads a document's instalment rows in date order, merges those due on one day into a single sum
 * and formats each sum as a fixed-width line. The text form only joins these lines, so a document
 * without instalments gives an empty text.
 */
#include "documents/ScadenzeDocumento.h"

#include "documents/Arrotondamenti.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vm::documents {

QStringList ScadenzeDocumento::righe(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    // Summed in cents, one entry per due day.
    std::vector<std::pair<std::optional<vm::DateTime>, std::int64_t>> scadenze;
    vm::db::Params params = chiave.parametri();
    // The kind goes after the key's values, as its placeholder follows the key's condition.
    params.push_back(RighePagamenti::DocumentoNew());
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT DataScadenzaRata, ImportoFattura FROM Pagamenti WHERE ")
                                                     + ChiaveDocumento::condizione()
                                                     + QStringLiteral(" AND TipoDiPagamento = ? ORDER BY DataScadenzaRata, Indice"),
                                                 params);
         !rs.eof(); rs.moveNext()) {
        const vm::db::Value scadenza = rs.value(0);
        std::optional<vm::DateTime> giorno;
        if (!scadenza.isNull())
            giorno = scadenza.toDate().dateOnly();
        // Whole cents add up exactly, where sums of doubles could drift. A null amount counts as
        // 0.
        const std::int64_t centesimi = InCentesimi(rs.value(1).isNull() ? 0.0 : rs.value(1).toDouble());
        // The query's order puts equal days next to each other, so comparing with the last entry
        // is enough. Rows without a date compare equal too and share one entry.
        if (!scadenze.empty() && scadenze.back().first == giorno)
            scadenze.back().second += centesimi;
        else
            scadenze.emplace_back(giorno, centesimi);
    }
    QStringList out;
    for (const auto &[giorno, centesimi] : scadenze) {
        // Ten blanks take the width of a date such as 31/01/2025, which keeps the amounts in one
        // column.
        const QString data = giorno ? giorno->toDateText() : QString(10, u' ');
        out << data + shared::FormattaValuta(double(centesimi) / 100).rightJustified(14);
    }
    return out;
}

QString ScadenzeDocumento::testo(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    QString testo;
    for (const QString &riga : righe(db, chiave))
        testo += riga + QStringLiteral("\n\r");
    return testo;
}

} // namespace vm::documents
