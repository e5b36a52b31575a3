#pragma once

namespace vm::frontdesk {

// The board's grid in twips, computed at every refresh: square cells as large as the band fits,
// the grid centred across the width and down the band from `top` to `bottomReserve` twips above
// the bottom edge.
struct RoomBoardGeometry {
    static constexpr double DefaultBottomReserve = 1500;
    static constexpr double SideMargin = 600;

    int righe = 1;    // RigheCamere, 1 when the setting is 0
    int colonne = 1;  // ColonneCamere, likewise
    double altezzaRiga = 0;        // R: the band's height per row
    double larghezzaCella = 0;     // the distance between neighbouring cell centres
    double altezzaCella = 0;       // always larghezzaCella
    double origineX = 0;           // centre of column 0
    double origineY = 0;           // centre of row 0
    double latoImmagine = 0;       // side of a room's picture: 1.01 cells
    double dimensioneCarattere = 8; // font size of the room number, in points

    static RoomBoardGeometry compute(double width, double height, double top, int righe, int colonne,
                                     double bottomReserve = DefaultBottomReserve);

    // Too small a window leaves no room for a cell: nothing is drawn then.
    bool fits() const { return larghezzaCella > 0; }
    double centreX(int x) const { return origineX + x * larghezzaCella; }
    double centreY(int y) const { return origineY + y * altezzaCella; }
};

} // namespace vm::frontdesk
