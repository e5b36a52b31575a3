// The article types window's controls, as designed.
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach {

using rooms::controls::label;
using rooms::controls::make;

// Creates the controls the constructor then connects. The four numbers are left, top, width and
// height in the design's units: the code box starts at 120 and is 765 wide, ending at 885, and the
// name box starts at 900.
void F_TipologiaArticoliSpiaggia::build()
{
    // Comes first, as the controls below are placed inside Frame1 and the tab order ends on
    // Command2.
    costruisciTelaio("F_TipologiaArticoliSpiaggia", QStringLiteral("Articoli Spiaggia"), 6225);
    CodiceArticolo = make<QLineEdit>(Frame1, "CodiceArticolo", 120, 210, 765, 345);
    CodiceArticolo->setMaxLength(50);
    Articolo = make<QLineEdit>(Frame1, "Articolo", 900, 210, 2385, 345);
    Articolo->setMaxLength(250);
    Tipo = make<QComboBox>(Frame1, "Tipo", 3300, 210, 1785, 345);
    Tipo->addItems({QStringLiteral("Prenotabile"), QStringLiteral("Non Prenotabile")});
    // Adding items to an empty combo box selects the first one; this puts it back to no choice, so
    // a kind has to be picked.
    Tipo->setCurrentIndex(-1);
    SelezionaColore = make<QPushButton>(Frame1, "SelezionaColore", QStringLiteral("..."), 5100, 210, 375, 345);
    Colore = make<QFrame>(Frame1, "Colore", 5490, 210, 435, 345);
    Colore->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its background, and the swatch would show no colour.
    Colore->setAutoFillBackground(true);

    // Each picture with its height box at its side and its width box under it; the two sides apart.
    label(Frame1, "LabelImmagini", QStringLiteral("IMMAGINI ARTICOLO"), 6420, 60, 3555);
    // The picture frame is 1200 by 1320. For the free side it ends at 7620 across and 1890 down,
    // which is why the height box sits at 7635 and the width box at 1935.
    const auto riquadro = [this](const char *nome, int left) {
        auto *l = make<QLabel>(Frame1, nome, left, 570, 1200, 1320);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    label(Frame1, "LabelLibero", QStringLiteral("Articolo Libero"), 6420, 330, 1650);
    label(Frame1, "LabelOccupato", QStringLiteral("Articolo Occupato"), 8220, 330, 1800);
    ImmagineArticoloLibero = riquadro("ImmagineArticoloLibero", 6420);
    ImmagineArticoloOccupato = riquadro("ImmagineArticoloOccupato", 8220);
    const auto dimensione = [this](const char *nome, int left, int top) {
        auto *e = make<QLineEdit>(Frame1, nome, left, top, 555, 345);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Puts the box under eventFilter, which turns a point into a comma and normalises the size
        // on leaving.
        e->installEventFilter(this);
        return e;
    };
    LarghezzaArticoloLibero = dimensione("LarghezzaArticoloLibero", 6420, 1935);
    AltezzaArticoloLibero = dimensione("AltezzaArticoloLibero", 7635, 570);
    LarghezzaArticoloOccupato = dimensione("LarghezzaArticoloOccupato", 8220, 1935);
    AltezzaArticoloOccupato = dimensione("AltezzaArticoloOccupato", 9435, 570);
    // The caption on two lines, as the designed button wraps it.
    Command8 = make<QPushButton>(Frame1, "Command8", QStringLiteral("Seleziona Immagine\nArticolo"), 6420, 2400, 1770, 795);
    Command1 = make<QPushButton>(Frame1, "Command1", QStringLiteral("Seleziona Immagine\nArticolo"), 8220, 2400, 1770, 795);
    // These two hold the picture names out of sight; their text changes are what drive the
    // previews.
    PercorsoImmagineArticoloLibero = make<QLineEdit>(this, "PercorsoImmagineArticoloLibero", 0, 0, 300, 315);
    PercorsoImmagineArticoloLibero->hide();
    PercorsoImmagineArticoloOccupato = make<QLineEdit>(this, "PercorsoImmagineArticoloOccupato", 0, 0, 300, 315);
    PercorsoImmagineArticoloOccupato->hide();
    Tipo->installEventFilter(this);

    // From the colour button, Tab goes straight to saving; the size boxes are not part of this
    // chain.
    setTabOrder(CodiceArticolo, Articolo);
    setTabOrder(Articolo, Tipo);
    setTabOrder(Tipo, SelezionaColore);
    setTabOrder(SelezionaColore, Command2);
}

} // namespace vm::beach
