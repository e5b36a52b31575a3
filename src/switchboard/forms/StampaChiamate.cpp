/*
 * Turns the call list of a grid into the text lines of its printout. The grid overload only takes
 * the cell texts and column widths out of the control; the other overload builds every line from
 * those plain values, so the layout needs no form.
 */
#include "switchboard/forms/StampaChiamate.h"

#include "shared/Conversioni.h"
#include "shared/forms/StampaVisualizzati.h"

#include "reports/ListingLines.h"

namespace vm::switchboard {

QStringList StampaChiamate::righe(const QList<QStringList> &celle, const QList<int> &larghezze, const vm::DateTime &oggi,
                                  const QString &camera, const QString &dal, const QString &al)
{
    QList<vm::reports::ListingLines::Column> colonne;
    // Hidden columns stay in the list, because allineataASinistra goes by position: leaving one
    // out would move 6 and 7 onto other columns.
    for (qsizetype c = 0; c < larghezze.size(); ++c)
        colonne.append({larghezze[c], !allineataASinistra(int(c))});
    const QString regola(LunghezzaRegola, u'-');

    QStringList linee{QStringLiteral("Data di Stampa: ") + oggi.toDateText()};
    if (!camera.isEmpty())
        linee << QStringLiteral("N° Camera: ") + camera;
    // One readable date is enough, and both texts are then printed as given, even an empty one.
    if (shared::LeggiData(dal) || shared::LeggiData(al))
        linee << QStringLiteral("Traffico telefonico dal: ") + dal + QStringLiteral(" al: ") + al;
    linee << QString() << regola;
    for (qsizetype r = 0; r < celle.size(); ++r) {
        linee << vm::reports::ListingLines::line(colonne, celle[r]);
        if (r == 0)
            linee << regola;
    }
    linee << regola << QString();
    return linee;
}

QStringList StampaChiamate::righe(const vm::ui::FlexGrid &griglia, const vm::DateTime &oggi, const QString &camera,
                                  const QString &dal, const QString &al)
{
    return righe(shared::StampaVisualizzati::celle(griglia), shared::StampaVisualizzati::larghezze(griglia), oggi, camera, dal, al);
}

} // namespace vm::switchboard
