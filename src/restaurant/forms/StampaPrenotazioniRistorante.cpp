/*
 * Builds the printed restaurant list as plain text lines. The grid overload takes cells and widths
 * out of the grid and hands them to the other, which works on plain data alone and needs no grid.
 * Heading lines come first, then the rows, laid out on columns whose widths and alignment are
 * settled once before the loop.
 */
#include "restaurant/forms/StampaPrenotazioniRistorante.h"

#include "shared/forms/StampaVisualizzati.h"

#include "reports/ListingLines.h"

namespace vm::restaurant {

QStringList StampaPrenotazioniRistorante::righe(const Intestazione &i, const QList<QStringList> &celle, const QList<int> &larghezze)
{
    using vm::reports::ListingLines;
    QList<ListingLines::Column> colonne;
    for (qsizetype c = 0; c < larghezze.size(); ++c) {
        // A shown date column is forced to 1050 twips, so one narrowed to 600 still prints 10
        // characters; a hidden one keeps its 0.
        const int larghezza = c == ColonnaData && larghezze[c] > 0 ? LarghezzaData : larghezze[c];
        colonne.append({larghezza, allineataADestra(int(c))});
    }
    QStringList linee{QStringLiteral("Data di Stampa: ") + i.oggi.toDateText(), QString(),
                      QStringLiteral("Prenotazioni dal: ") + i.dal + QStringLiteral(" al: ") + i.al};
    if (!i.tipo.isEmpty())
        linee << QStringLiteral("Tipo: ") + i.tipo;
    if (!i.tipoPrenotazione.isEmpty())
        linee << QStringLiteral("Tipo prenotazione: ") + i.tipoPrenotazione;
    if (!i.stato.isEmpty())
        linee << QStringLiteral("Stato: ") + i.stato;
    const std::pair<const char *, int> coperti[] = {
        {"COPERTI A COLAZIONE: ", i.colazioni}, {"COPERTI A PRANZO: ", i.pranzi}, {"COPERTI A CENA: ", i.cene}};
    for (const auto &[testo, numero] : coperti)
        if (numero > 0)
            linee << QString::fromLatin1(testo) + QString::number(numero);
    linee << QStringLiteral("TOTALE COPERTI: ") + i.totaleCoperti << ListingLines::rule();
    for (qsizetype r = 0; r < celle.size(); ++r) {
        linee << ListingLines::line(colonne, celle[r]);
        // Row 0 holds the titles; with no rows at all the two outer rules simply meet.
        if (r == 0)
            linee << ListingLines::rule();
    }
    linee << ListingLines::rule();
    return linee;
}

QStringList StampaPrenotazioniRistorante::righe(const Intestazione &intestazione, const vm::ui::FlexGrid &griglia)
{
    return righe(intestazione, shared::StampaVisualizzati::celle(griglia), shared::StampaVisualizzati::larghezze(griglia));
}

} // namespace vm::restaurant
