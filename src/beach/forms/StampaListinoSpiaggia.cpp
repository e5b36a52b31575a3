/*
 * Turns the price list's grid into text lines for printing, keeping no state between calls. The
 * widths given to righe decide how many columns there are and how wide each is; larghezzeStampa
 * supplies a set of them.
 */
#include "beach/forms/StampaListinoSpiaggia.h"

#include "beach/ElencoListinoSpiaggia.h"

#include "reports/ListingLines.h"

namespace vm::beach {

QStringList StampaListinoSpiaggia::righe(const vm::DateTime &oggi, const QString &anno, const QList<int> &larghezze,
                                         const QList<QStringList> &celle)
{
    using vm::reports::ListingLines;
    QList<ListingLines::Column> colonne;
    for (qsizetype c = 0; c < larghezze.size(); ++c)
        colonne.append({larghezze.at(c), c == ElencoListinoSpiaggia::ColonnaPrezzo || c == ElencoListinoSpiaggia::ColonnaIva});
    const ListingLines::Layout layout;
    QStringList out{QStringLiteral("Data di Stampa: ") + oggi.toDateText(), QStringLiteral("Listino Spiaggia: ") + anno,
                    ListingLines::rule()};
    // Row 0 is the title row, hence the rule after it. With no rows at all, only the two headings
    // and two rules come out.
    for (qsizetype r = 0; r < celle.size(); ++r) {
        out << ListingLines::line(colonne, celle.at(r), layout); // prices and rates never lose a digit
        if (r == 0)
            out << ListingLines::rule();
    }
    out << ListingLines::rule();
    return out;
}

// One width for each of eleven columns, in grid order. For example 2615 / 105 gives 24 whole
// characters.
QList<int> StampaListinoSpiaggia::larghezzeStampa()
{
    // Indice and Tipo print nothing.
    return {0, 665, 635, 2615, 1115, 1115, 1355, 995, 335, 965, 0};
}

} // namespace vm::beach
