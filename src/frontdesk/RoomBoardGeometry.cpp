/*
 * Divides the free band by rows and columns, takes the smaller quotient as the square cell's side
 * and places the first cell's centre from it.
 */
#include "frontdesk/RoomBoardGeometry.h"

namespace vm::frontdesk {

RoomBoardGeometry RoomBoardGeometry::compute(double width, double height, double top, int righe, int colonne,
                                             double bottomReserve)
{
    RoomBoardGeometry g;
    g.righe = righe == 0 ? 1 : righe;
    g.colonne = colonne == 0 ? 1 : colonne;
    const double band = height - top - bottomReserve;
    const double across = width - SideMargin;
    g.altezzaRiga = band / g.righe;
    const double columnWidth = across / g.colonne;
    const double side = g.altezzaRiga > columnWidth ? columnWidth : g.altezzaRiga;
    g.larghezzaCella = side;
    g.altezzaCella = side;
    // At width 12600, four cells of 2000 have their first centre at 3300 and their last at 9300,
    // evenly around 6300.
    g.origineX = across / 2 + SideMargin / 2 - (g.colonne - 1) * side / 2;
    g.origineY = top + band / 2 - (g.righe - 1) * side / 2;
    g.latoImmagine = 1.01 * side;
    g.dimensioneCarattere = g.altezzaRiga > 1600 ? g.altezzaRiga / 200 : 8;
    return g;
}

} // namespace vm::frontdesk
