/*
 * Computes the sums shown for a selection of the booking history: the total, what is still to be
 * collected, what has been collected and, except for the beach, the number of bookings. The
 * queries share one FROM and WHERE built from the filter, on the header table alone, so a booking
 * counts once however many guests it has. The amounts are worked out as numbers and leave as
 * formatted text.
 */
#include "planning/StoricoTotali.h"

#include "documents/Arrotondamenti.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::planning {

namespace {

QString euroStorico(double importo)
{
    return shared::FormattaValuta(documents::ArrotondaAlCentesimoPari(importo)) + QStringLiteral(" €");
}

} // namespace

StoricoTotali::StoricoTotali(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

StoricoTotali::Totali StoricoTotali::totali(TipoStorico tipo, const FiltriStorico &filtri) const
{
    const QString tabella = FiltriStorico::tabella(tipo);
    const FiltriStorico::Condizione c = filtri.condizione(tipo);
    const QString dove = QStringLiteral(" FROM ") + tabella + QStringLiteral(" WHERE ") + tabella + QStringLiteral(".Indice > 0") + c.testo;

    vm::db::Value somma;
    double daIncassare = 0;
    std::int64_t numero = 0;
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        m_errori.step([&] { somma = db->scalar(QStringLiteral("SELECT SUM(Totale)") + dove, c.parametri); });
        // Not settled: a booking without the settled mark (Saldato 1) still owes its total, also when
        // the mark is missing (Null), as an archive written outside the program may hold it.
        vm::db::Params p = c.parametri;
        // The extra term goes after the shared ones, so its value is appended last, to a copy of
        // the parameters; the other queries have no question mark for it.
        QString nonSaldate;
        switch (tipo) {
        case TipoStorico::Camere:
        case TipoStorico::Spiaggia:
            nonSaldate = QStringLiteral(" AND (Saldato IS NULL OR Saldato <> 1)");
            break;
        case TipoStorico::Sale:
            nonSaldate = QStringLiteral(" AND (Stato IS NULL OR Stato <> ?)");
            p.emplace_back(QStringLiteral("Saldato"));
            break;
        }
        m_errori.step([&] {
            vm::db::Recordset rs =
                db->openRecordset(QStringLiteral("SELECT SUM(TotaleAcconto), SUM(Totale)") + dove + nonSaldate, p);
            // What is owed is the unsettled totals less their deposits: totals of 400 with
            // deposits of 100 leave 300.
            daIncassare = 0;
            if (!rs.eof())
                daIncassare = shared::ConvertiInNumero(rs.value(1)) - shared::ConvertiInNumero(rs.value(0));
        });
        if (tipo != TipoStorico::Spiaggia)
            m_errori.step([&] { numero = db->scalar(QStringLiteral("SELECT COUNT(*)") + dove, c.parametri).toLong(); });
    }

    Totali t;
    // SUM over no rows gives NULL, shown here as zero.
    t.totale = somma.isNull() ? QStringLiteral("0,00") : shared::FormattaValuta(somma.toDouble());
    t.daIncassare = euroStorico(daIncassare);
    // Starts from the total as displayed, so the figures agree with the text: a total of 1000 with
    // 300 still owed gives 700 collected.
    t.incassato = euroStorico(shared::ConvertiInNumero(t.totale) - daIncassare);
    if (tipo != TipoStorico::Spiaggia)
        t.didascalia = numero == 0 ? QString() : QStringLiteral("TOTALE PRENOTAZIONI: ") + QString::number(numero);
    return t;
}

} // namespace vm::planning
