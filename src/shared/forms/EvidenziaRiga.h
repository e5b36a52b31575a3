#pragma once

#include "shared/StatoGlobale.h"

namespace vm::ui {
class FlexGrid;
}

namespace vm::shared {

// The highlight of the list windows' row clicks, with the one pair of row memories the whole
// program shares.

// The highlight colour of a clicked row, &HFFC0C0.
constexpr int ColoreRigaEvidenziata = 0xFFC0C0;

// The row highlighted last (RigaPrecedenteGriglia) goes back to the grid's background, skipped
// when the list no longer has it; every cell of the clicked row takes the highlight; the clicked
// row becomes RigaCorrenteGriglia and then the one highlighted last. The title row is never painted.
// A list whose column shows colours of its own (the room types' colours) leaves `colonnaEsclusa`
// out of the highlight; -1 for none. A list may highlight in a colour of its own.
void EvidenziaRiga(vm::ui::FlexGrid &griglia, StatoGlobale::Griglia &righe, int riga, int colonnaEsclusa = -1,
                   int colore = ColoreRigaEvidenziata);
// Every cell of a row below the title in the colour; a row the grid does not have changes nothing.
void ColoraRiga(vm::ui::FlexGrid &griglia, int riga, int colore = ColoreRigaEvidenziata);
// Every cell of every row below the title back to the grid's background, but `colonnaEsclusa`.
void PulisciEvidenziazione(vm::ui::FlexGrid &griglia, int colonnaEsclusa = -1);

} // namespace vm::shared
