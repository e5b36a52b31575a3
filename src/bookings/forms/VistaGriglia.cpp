#include "bookings/forms/VistaGriglia.h"

#include "bookings/RigheTesto.h"

#include "ui/FlexGrid.h"

namespace vm::bookings {

void VistaGriglia::mostra(const RigheTesto &righe, vm::ui::FlexGrid &griglia)
{
    // Redrawing waits until all cells are filled.
    griglia.setRedraw(false);
    griglia.setRows(1 + righe.righe());
    for (int r = 0; r < righe.righe(); ++r) {
        const QStringList celle = righe.riga(r);
        for (int c = 0; c < righe.colonne(); ++c)
            griglia.setTextMatrix(r + 1, c, celle.at(c));
    }
    griglia.setRedraw(true);
}

} // namespace vm::bookings
