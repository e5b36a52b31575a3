#pragma once

namespace vm::ui {
class FlexGrid;
}

namespace vm::bookings {

class RigheTesto;

// Shows the lines of a grid's data in its FlexGrid: one grid row per line below the title row,
// every cell's text; the grid's layout, titles and looks stay as they are.
class VistaGriglia
{
public:
    static void mostra(const RigheTesto &righe, vm::ui::FlexGrid &griglia);
    // The data line of a grid row (the title row gives -1).
    static int riga(int rigaGriglia) { return rigaGriglia - 1; }
};

} // namespace vm::bookings
