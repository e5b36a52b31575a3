#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::ui {
class FlexGrid;
}

namespace vm::switchboard {

// The lines of the printed call list, one row of the work table Stampa each, for the template
// "StampaGenericaPiccola.rpt": the print date, the room and the period as the filter boxes hold
// them, an empty line and a rule; then the list's rows as it shows them, its titles first and
// followed by a rule, each shown column laid in a field of its width in twips / 105 characters
// and closed by "|" (146 characters with the list's own widths); then a rule and an empty line.
// The start and the duration are aligned left, every other column right, so a cell too long keeps
// its first characters on the left and its last ones on the right.
class StampaChiamate
{
public:
    static constexpr const char *Modello = "StampaGenericaPiccola.rpt";
    static constexpr int LunghezzaRegola = 147;

    static bool allineataASinistra(int colonna) { return colonna == 6 || colonna == 7; }

    // `celle` row by row from the titles; `larghezze` the columns' widths in twips (0: hidden).
    static QStringList righe(const QList<QStringList> &celle, const QList<int> &larghezze, const vm::DateTime &oggi,
                             const QString &camera, const QString &dal, const QString &al);
    static QStringList righe(const vm::ui::FlexGrid &griglia, const vm::DateTime &oggi, const QString &camera,
                             const QString &dal, const QString &al);
};

} // namespace vm::switchboard
