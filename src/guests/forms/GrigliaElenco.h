#pragma once

#include "shared/StatoGlobale.h"
#include "ui/Colours.h"

#include <QList>
#include <QStringList>

namespace vm::ui {
class FlexGrid;
}

namespace vm::guests {

// The list grids of the registry forms: one title row and a row per record, filled from rows
// computed by the rules, and the highlight of the clicked row that the list windows share.
class GrigliaElenco
{
public:
    // The history lists' colours: the band of every other row, the clicked row.
    static constexpr int ColoreBanda = vm::ui::Colours::rgb(239, 239, 239);
    static constexpr int ColoreEvidenza = 0xFFC0C0;

    // Title row, then the rows; as many columns as titles. The grid is hidden while it is filled.
    static void riempi(vm::ui::FlexGrid *griglia, const QStringList &titoli, const QList<QStringList> &righe);
    // More rows after the last, as `riempi` fills them.
    static void aggiungi(vm::ui::FlexGrid *griglia, const QList<QStringList> &righe);
    // Widths in twips, column 0 first; 0 hides a column.
    static void larghezze(vm::ui::FlexGrid *griglia, const QList<int> &twips);
    // Every cell of a data row in the colour.
    static void coloraRiga(vm::ui::FlexGrid *griglia, int riga, int colore);
    // Whether the grid's current row is a data row.
    static bool rigaDati(const vm::ui::FlexGrid *griglia);

    // A click in a list: the row clicked becomes RigaCorrenteGriglia; unless it is the row
    // highlighted last (from row 2 on), the row highlighted last is painted back with the colour
    // it had, the clicked one painted `evidenza`, and its own colour remembered in `ricordato`.
    // False when nothing was clicked (the titles, an empty list) or the click changed nothing.
    static bool evidenzia(vm::ui::FlexGrid *griglia, vm::shared::StatoGlobale::Griglia &righe, int &ricordato, int evidenza);
};

} // namespace vm::guests
