/*
 * Paints grid rows cell by cell to mark the clicked row and unmark the one before it. The row
 * memories are shared between grids, so a remembered row may lie outside the grid at hand and is
 * checked against its bounds before painting.
 */
#include "shared/forms/EvidenziaRiga.h"

#include "ui/FlexGrid.h"

namespace vm::shared {

namespace {

// Columns count from 0, so an excluded column of -1 matches none and the whole row is painted.
void dipingi(vm::ui::FlexGrid &griglia, int riga, int colore, int colonnaEsclusa)
{
    for (int c = 0; c < griglia.cols(); ++c)
        if (c != colonnaEsclusa)
            griglia.setCellBackColor(riga, c, colore);
}

} // namespace

void EvidenziaRiga(vm::ui::FlexGrid &griglia, StatoGlobale::Griglia &righe, int riga, int colonnaEsclusa, int colore)
{
    if (riga < griglia.fixedRows() || riga >= griglia.rows())
        return;
    righe.RigaCorrenteGriglia = riga;
    const int precedente = righe.RigaPrecedenteGriglia;
    // The old row is cleared before the new one is painted: in the other order a second click on
    // the same row would wipe its highlight.
    if (precedente >= griglia.fixedRows() && precedente < griglia.rows())
        dipingi(griglia, precedente, griglia.colour(vm::ui::FlexGrid::ColourRole::BackColor), colonnaEsclusa);
    dipingi(griglia, riga, colore, colonnaEsclusa);
    righe.RigaPrecedenteGriglia = righe.RigaCorrenteGriglia;
}

void ColoraRiga(vm::ui::FlexGrid &griglia, int riga, int colore)
{
    if (riga >= griglia.fixedRows() && riga < griglia.rows())
        dipingi(griglia, riga, colore, -1);
}

void PulisciEvidenziazione(vm::ui::FlexGrid &griglia, int colonnaEsclusa)
{
    const int sfondo = griglia.colour(vm::ui::FlexGrid::ColourRole::BackColor);
    for (int r = griglia.fixedRows(); r < griglia.rows(); ++r)
        dipingi(griglia, r, sfondo, colonnaEsclusa);
}

} // namespace vm::shared
