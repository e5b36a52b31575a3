// The hall planning window's controls, as designed.
#include "halls/forms/F_PlanningSale.h"

#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::halls {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// Leaves the box open to typing, as the two date boxes need; datoPlanning() builds on it and locks
// the box.
QLineEdit *casellaPlanning(QWidget *parent, const char *nome, int left, int top, int width)
{
    auto *box = make<QLineEdit>(parent, nome, left, top, width, 345);
    return box;
}

// A box of the booking panel: it shows, the operator does not type into it.
QLineEdit *datoPlanning(QWidget *parent, const char *nome, int left, int top, int width)
{
    QLineEdit *box = casellaPlanning(parent, nome, left, top, width);
    box->setReadOnly(true);
    return box;
}

} // namespace

void F_PlanningSale::build()
{
    setObjectName(QStringLiteral("F_PlanningSale"));
    setWindowTitle(QStringLiteral("Planning Sale"));
    // A starting size, not a fixed one, since Ridimensiona() follows the window. Qt holds back the
    // resize event of a window not yet shown, so this line does not call it before the frames
    // exist.
    resize(Twips::size(15360, 10500));

    Griglia = make<vm::ui::FlexGrid>(this, "Griglia", 40, 30, 15000, 6000);
    // The two heading rows and the caption column match the offsets used to fill, paint and read
    // the grid: slots start at row 2 and days at column 1. They have to change together.
    Griglia->setFixedRows(2);
    Griglia->setFixedCols(1);
    // The cell colours carry the meaning here, so no selection is drawn over them.
    Griglia->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    Griglia->setAllowBigSelection(false);

    Frame1 = make<QGroupBox>(this, "Frame1", 20, 6100, 15040, 2145);
    Frame4 = make<QGroupBox>(Frame1, "Frame4", 60, 60, 4200, 2000);
    Frame4->setTitle(QStringLiteral("VISUALIZZAZIONE"));
    label(Frame4, "Label1", QStringLiteral("Dal:"), 120, 420, 450);
    DataInizio = casellaPlanning(Frame4, "DataInizio", 600, 360, 1230);
    label(Frame4, "Label2", QStringLiteral("Al:"), 1950, 420, 330);
    DataFine = casellaPlanning(Frame4, "DataFine", 2340, 360, 1230);
    label(Frame4, "Label3", QStringLiteral("Sala:"), 120, 900, 450);
    CodiceTipologia = make<QComboBox>(Frame4, "CodiceTipologia", 600, 840, 2970, 345);
    // Must be editable: the constructor uses lineEdit(), which is null otherwise, and a remembered
    // hall type can be shown before the list is filled. NoInsert keeps typed text from being added
    // to the list.
    CodiceTipologia->setEditable(true);
    CodiceTipologia->setInsertPolicy(QComboBox::NoInsert);
    CodiceTipologia->setAutoFillBackground(true);
    Command1 = make<QPushButton>(Frame4, "Command1", QStringLiteral("+"), 600, 1380, 555, 435);
    Command1->setToolTip(QStringLiteral("AVANZA DI UNA SETTIMANA"));
    Command2 = make<QPushButton>(Frame4, "Command2", QStringLiteral("-"), 1215, 1380, 555, 435);
    Command2->setToolTip(QStringLiteral("TORNA INDIETRO DI UNA SETTIMANA"));

    Frame3 = make<QGroupBox>(Frame1, "Frame3", 4320, 60, 8460, 2000);
    Frame3->setTitle(QStringLiteral("DATI PRENOTAZIONE SELEZIONATA"));
    label(Frame3, "Label4", QStringLiteral("N.ro:"), 120, 420, 560);
    Nro = datoPlanning(Frame3, "Nro", 720, 360, 900);
    label(Frame3, "Label5", QStringLiteral("Del:"), 1740, 420, 420);
    Del = datoPlanning(Frame3, "Del", 2200, 360, 1230);
    label(Frame3, "Label6", QStringLiteral("Rag. Sociale:"), 3540, 420, 1080);
    RagSociale = datoPlanning(Frame3, "RagSociale", 4680, 360, 3600);
    label(Frame3, "Label7", QStringLiteral("Dal:"), 120, 900, 560);
    Dal = datoPlanning(Frame3, "Dal", 720, 840, 1230);
    label(Frame3, "Label8", QStringLiteral("Al:"), 2070, 900, 330);
    Al = datoPlanning(Frame3, "Al", 2440, 840, 1230);
    label(Frame3, "Label9", QStringLiteral("Da Ora:"), 3780, 900, 720);
    DaOra = datoPlanning(Frame3, "DaOra", 4520, 840, 800);
    label(Frame3, "Label10", QStringLiteral("A Ora:"), 5460, 900, 620);
    AOra = datoPlanning(Frame3, "AOra", 6100, 840, 800);
    Note = make<QPlainTextEdit>(Frame3, "Note", 120, 1290, 8160, 600);
    Note->setReadOnly(true); // every key is discarded

    // The two hidden boxes keep the indices found by the last click on the grid; being children of
    // the window, they stay out of the booking panel.
    IndiceMovimentoPrenotazioneSelezionata = casellaPlanning(this, "IndiceMovimentoPrenotazioneSelezionata", 0, 0, 600);
    IndiceMovimentoPrenotazioneSelezionata->hide();
    IndicePrenotazioneSelezionata = casellaPlanning(this, "IndicePrenotazioneSelezionata", 0, 0, 600);
    IndicePrenotazioneSelezionata->hide();
    // Not shown, but connected to the painting of the bookings, so a click sent by code repaints
    // the grid.
    MostraSituazioneCamere = make<QPushButton>(this, "MostraSituazioneCamere", 0, 0, 300, 300);
    MostraSituazioneCamere->hide();

    Frame2 = make<QGroupBox>(this, "Frame2", 20, 8280, 15040, 1185);
    Shape3 = make<QFrame>(Frame2, "Shape3", 60, 180, 14920, 855);
    Shape3->setFrameShape(QFrame::Box);
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 13985, 360, 975, 495);
}

// Works in twips from the bottom up: the command frame is placed first, the frame with the date
// and booking boxes above it, and the grid takes the height left. Each position depends on the one
// before, so the order cannot change.
void F_PlanningSale::Ridimensiona()
{
    const int larghezza = Twips::fromPixels(width()), altezza = Twips::fromPixels(height());
    // Below a width of 3000 the frames stop shrinking and run past the window's edge.
    const int larghezzaFrame = std::max(larghezza - 40, 3000);
    // The lower limit leaves the grid some height in a small window: 2745 less the 2145 of the
    // middle frame puts that frame at 600, and the grid keeps 520. At a height of 10500 the
    // command frame starts at about 9275 and the middle one at about 7130.
    const int alto2 = std::max(altezza - Twips::fromPixels(Frame2->height()) - 40, 2145 + 600);
    Frame2->setGeometry(Twips::rect(20, alto2, larghezzaFrame, Twips::fromPixels(Frame2->height())));
    // Keeps a margin of 60 on both sides of the box drawn in the command frame.
    Shape3->resize(Twips::toPixels(larghezzaFrame - 120), Shape3->height());
    // Keeps the button 80 from the frame's right edge; the position is counted inside Frame2, not
    // in the window.
    Fine->move(Twips::toPixels(larghezzaFrame - Twips::fromPixels(Fine->width()) - 80), Fine->y());
    const int alto1 = alto2 - Twips::fromPixels(Frame1->height());
    Frame1->setGeometry(Twips::rect(20, alto1, larghezzaFrame, Twips::fromPixels(Frame1->height())));
    Griglia->setGeometry(Twips::rect(40, 30, larghezzaFrame - 40, alto1 - 80));
}

} // namespace vm::halls
