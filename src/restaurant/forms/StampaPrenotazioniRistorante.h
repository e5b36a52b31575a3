#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::ui {
class FlexGrid;
}

namespace vm::restaurant {

// The lines of the printed restaurant list, one row of the work table Stampa each, for
// "StampaGenerica.rpt": the print date, an empty line, the period and the search boxes as they
// stand, the covers of each meal above 0 and the total the list shows, a rule; then the list's
// rows as it shows them, its titles first and followed by a rule, each shown column in a field of
// its width in twips / 105 characters closed by "|" (the date in 10, so that its year is whole),
// covers and price aligned right; then a rule.
class StampaPrenotazioniRistorante
{
public:
    struct Intestazione {
        vm::DateTime oggi;
        QString dal, al, tipo, tipoPrenotazione, stato;
        int colazioni = 0, pranzi = 0, cene = 0;
        QString totaleCoperti; // the covers box as the list last showed it
    };

    static constexpr int ColonnaData = 1;
    static constexpr int LarghezzaData = 1050; // twips: 10 characters
    static bool allineataADestra(int colonna) { return colonna == 4 || colonna == 9; }

    // `celle` row by row from the titles; `larghezze` the columns' widths in twips (0: hidden).
    static QStringList righe(const Intestazione &intestazione, const QList<QStringList> &celle, const QList<int> &larghezze);
    static QStringList righe(const Intestazione &intestazione, const vm::ui::FlexGrid &griglia);
};

} // namespace vm::restaurant
