/*
 * Turns the wake-up grid into the lines of its printout. One overload copies the widths and cell
 * texts out of the FlexGrid and hands them to the other, which needs no widget and lays them out
 * through ListingLines.
 */
#include "roomservice/forms/RigheStampaSveglie.h"

#include "shared/Conversioni.h"

#include "reports/ListingLines.h"
#include "ui/FlexGrid.h"

namespace vm::roomservice {

QStringList RigheStampaSveglie::righe(const QString &giorno, const QList<int> &larghezze, const QList<QStringList> &righeLista)
{
    using vm::reports::ListingLines;
    QList<ListingLines::Column> colonne;
    // One column for each width, in grid order, so that cell c of a row falls under width c.
    for (const int larghezza : larghezze)
        colonne.append({larghezza, false});
    QStringList out;
    if (shared::LeggiData(giorno))
        out << QStringLiteral("Sveglie del: ") + giorno << QString();
    out << ListingLines::rule();
    for (qsizetype r = 0; r < righeLista.size(); ++r) {
        out << ListingLines::line(colonne, righeLista.at(r));
        // Headings and two calls give: rule, headings, rule, call, call, rule.
        if (r == 0)
            out << ListingLines::rule();
    }
    out << ListingLines::rule();
    return out;
}

QStringList RigheStampaSveglie::righe(const QString &giorno, const vm::ui::FlexGrid &lista)
{
    QList<int> larghezze;
    for (int c = 0; c < lista.cols(); ++c)
        larghezze << lista.colWidth(c);
    QList<QStringList> righeLista;
    for (int r = 0; r < lista.rows(); ++r) {
        QStringList celle;
        for (int c = 0; c < lista.cols(); ++c)
            celle << lista.textMatrix(r, c);
        righeLista << celle;
    }
    return righe(giorno, larghezze, righeLista);
}

} // namespace vm::roomservice
