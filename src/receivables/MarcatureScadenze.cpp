/*
 * Works out what a click or a typed amount marks on a row: the amount to settle and whether it
 * closes the instalment, with zero and equality judged in whole cents.
 */
#include "receivables/MarcatureScadenze.h"

#include "documents/Arrotondamenti.h"
#include "documents/RighePagamenti.h"

namespace vm::receivables {

using vm::documents::InCentesimi;

std::optional<MarcatureScadenze::Saldo> MarcatureScadenze::totale(double residuo)
{
    if (InCentesimi(residuo) == 0)
        return std::nullopt;
    return Saldo{residuo, true};
}

std::optional<MarcatureScadenze::Saldo> MarcatureScadenze::parziale(double residuo, double digitato)
{
    const std::int64_t r = InCentesimi(residuo);
    double a = digitato;
    if (InCentesimi(a) == 0)
        return std::nullopt;
    // On a residual of -50.00 a typed 30 becomes -30.
    if ((r < 0 && a > 0) || (r > 0 && a < 0))
        a = -a;
    // A typed 80 against a residual of 50 is cut to 50, and so comes out below as a total
    // settlement.
    if ((r > 0 && a > residuo) || (r < 0 && a < residuo))
        a = residuo;
    return Saldo{a, InCentesimi(a) == r};
}

QString MarcatureScadenze::stato(const Saldo &saldo)
{
    return saldo.totale ? vm::documents::RighePagamenti::Saldato() : Parziale();
}

bool MarcatureScadenze::avvisoCancellazione(double importoDoc)
{
    return InCentesimi(importoDoc) != 0;
}

QString MarcatureScadenze::DomandaCancellazione()
{
    return QStringLiteral("ATTENZIONE! Questi movimenti sono stati generati da documenti.") + u'\r'
           + QStringLiteral("La cancellazione provoca un disallinaemento dei dati. CONTINUARE?");
}

} // namespace vm::receivables
