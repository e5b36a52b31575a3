/*
 * Computes the rectangles of the main window from its client size and three visibility switches,
 * without touching a widget. Many parts start from a design rectangle and are then moved or
 * resized. The order matters: the toolbar gets its width before "FINE" is placed from its right
 * edge, and a running x passes the optional groups from left to right until the counters frame
 * takes the room left.
 */
#include "frontdesk/MainWindowLayout.h"

#include <algorithm>

namespace vm::frontdesk {

MainWindowLayout::Output MainWindowLayout::Ridimensiona(const Input &in)
{
    const int W = in.width;
    const int H = in.height;
    Output o;

    o.frame1 = Frame1Design;
    o.frame1.moveTopLeft({0, -100});
    o.frameMenu = FrameMenuDesign;
    o.frameMenu.moveLeft(0);

    // The multi-room frame follows the window's height and keeps 700 twips free below it.
    const QRect &pm = FramePrenotazioneMultiplaDesign;
    o.framePrenotazioneMultipla = QRect(20, H - pm.height() - 700, W - 150, pm.height());
    const int frameWidth = o.framePrenotazioneMultipla.width();
    o.annulla = AnnullaDesign;
    o.annulla.moveLeft(frameWidth - AnnullaDesign.width() - 100);
    o.prenotazione = PrenotazioneDesign;
    // The two buttons stay flush: for W = 15000 the frame is 14850 wide, so this one starts at
    // 12750 and ends at 13950, where annulla starts.
    o.prenotazione.moveLeft(frameWidth - AnnullaDesign.width() - PrenotazioneDesign.width() - 100);
    o.griglia = GrigliaDesign;
    o.griglia.setWidth(frameWidth - AnnullaDesign.width() - PrenotazioneDesign.width() - 200);
    o.text7 = QRect(o.framePrenotazioneMultipla.left() - 20, 0, frameWidth, Text7Height);

    o.frameMenu.moveTop(o.frame1.height() - 180);

    o.frame1.setWidth(W - 120);
    o.fine = FineDesign;
    o.fine.moveLeft(o.frame1.width() - FineDesign.width() - 130);

    o.frame1Ombra = QRect(o.frame1.left(), o.frame1.top(), o.frame1.width(), o.frame1.height() + 30);
    o.ombra = QRect(o.frameMenu.left() + 30, o.frameMenu.top() + 100, o.frameMenu.width(), o.frameMenu.height() - 70);

    // This gives 5490 + 1100 + 40 = 6630, the design left of ShapeSky, so the pay-TV shift is 0
    // without the beach button. With it, x becomes 7710 and the shift 1080.
    int x = InvioTelematico.left() + InvioTelematico.width() + 40;
    o.cSpiaggia = CSpiaggiaDesign;
    if (in.spiaggia)
        x = o.cSpiaggia.left() + o.cSpiaggia.width() + 40;
    // The pay-TV group keeps its design place after "Invio Telematico", after the beach button
    // when that shows.
    const int skyShift = x - ShapeSky.left();
    o.shapeSky = ShapeSky.translated(skyShift, 0);
    o.command14 = Command14Design.translated(skyShift, 0);
    o.pulsanteAggiornaSky = PulsanteAggiornaSkyDesign.translated(skyShift, 0);
    if (in.skyAbilitato)
        x = o.shapeSky.left() + o.shapeSky.width() + 50;
    o.fMultiAzienda = FMultiAziendaDesign;
    if (in.multiAzienda) {
        o.fMultiAzienda.moveLeft(x);
        x = o.fMultiAzienda.left() + o.fMultiAzienda.width() + 40;
    }
    o.fInfo = FInfoDesign;
    o.fInfo.moveLeft(x);
    // What the update button leaves free before "FINE" bounds the counters frame.
    const int room = o.fine.left() - 50 - AggiornamentoOnLineDesign.width() - 50 - x;
    // For W = 15000 with the three optional groups shown, "FINE" starts at 13650 and x is 9910, so
    // room is 2540 and is used as it is. With none of them x is 6630 and room 5820, which is cut
    // to the design width of 3705.
    o.fInfo.setWidth(std::clamp(room, FInfoMinimumWidth, FInfoDesign.width()));
    o.aggiornamentoOnLine = AggiornamentoOnLineDesign;
    o.aggiornamentoOnLine.moveLeft(o.fInfo.left() + o.fInfo.width() + 50);

    o.shape2 = Shape2Design;
    o.shape2.setWidth(o.frame1.width() - 240);
    o.shape8 = Shape8Design;
    o.shape8.setWidth(o.shape2.width() + 30);

    o.quadrato = QRect(-100, H - 1250, W + 200, 500);
    o.linea = QLine(-100, H - 1260, W + 100, H - 1260);

    const int boardTop = o.frame1.top() + o.frame1.height();
    // boardTop is -100 + 2295 = 2195 and the line lies at H - 1260, so a window lower than 3455
    // twips gets height 0 instead of a negative one.
    o.boardArea = QRect(0, boardTop, W, std::max(0, o.linea.y1() - boardTop));
    return o;
}

} // namespace vm::frontdesk
