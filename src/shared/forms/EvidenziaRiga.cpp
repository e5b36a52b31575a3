#include "shared/forms/EvidenziaRiga.h"

#include "ui/FlexGrid.h"

namespace vm::shared {

namespace {

void dipingi(vm::ui::FlexGrid &griglia, int riga, int colore)
{
    for (int c = 0; c < griglia.cols(); ++c)
        griglia.setCellBackColor(riga, c, colore);
}

} // namespace

void EvidenziaRiga(vm::ui::FlexGrid &griglia, StatoGlobale::Griglia &righe, int riga)
{
    if (riga < griglia.fixedRows() || riga >= griglia.rows())
        return;
    righe.RigaCorrenteGriglia = riga;
    const int precedente = righe.RigaPrecedenteGriglia;
    if (precedente >= griglia.fixedRows() && precedente < griglia.rows())
        dipingi(griglia, precedente, griglia.colour(vm::ui::FlexGrid::ColourRole::BackColor));
    dipingi(griglia, riga, ColoreRigaEvidenziata);
    righe.RigaPrecedenteGriglia = righe.RigaCorrenteGriglia;
}

void PulisciEvidenziazione(vm::ui::FlexGrid &griglia)
{
    const int sfondo = griglia.colour(vm::ui::FlexGrid::ColourRole::BackColor);
    for (int r = griglia.fixedRows(); r < griglia.rows(); ++r)
        dipingi(griglia, r, sfondo);
}

} // namespace vm::shared
