// The controls of the tab of booked rooms and extras: the entry rows above their grids, whose
// columns follow the widths of the fields over them.
#include "bookings/forms/F_Prenotazione.h"

#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::bookings {

using rooms::controls::label;
using rooms::controls::make;

namespace {

// All single-line fields of this tab share one height, so a row lines up by giving its fields the
// same top. The length limit holds for typing as well as for text set by code.
QLineEdit *casellaScheda(QWidget *parent, const char *name, int left, int top, int width, int lunghezza = 250)
{
    auto *e = make<QLineEdit>(parent, name, left, top, width, 315);
    e->setMaxLength(lunghezza);
    return e;
}

// A combo whose list only suggests: the operator may type a value that is not in it, and the code
// reads the text, not the selected index.
QComboBox *comboScheda(QWidget *parent, const char *name, int left, int top, int width, int lunghezza = 250)
{
    auto *c = make<QComboBox>(parent, name, left, top, width, 315);
    c->setEditable(true);
    // Pressing Enter on a typed text must not add it to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // the text stays as typed
    // The limit belongs to the inner line edit, which exists only once the combo is editable;
    // before setEditable(true) lineEdit() would be null.
    c->lineEdit()->setMaxLength(lunghezza);
    return c;
}

// Common setup of the two grids: one fixed heading row, no fixed columns and selection by whole
// row. The column count comes from the class that holds the rows, so its column constants also
// address the grid.
vm::ui::FlexGrid *griglia(QWidget *parent, const char *name, int left, int top, int width, int height, int colonne)
{
    auto *g = make<vm::ui::FlexGrid>(parent, name, left, top, width, height);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setCols(colonne);
    // Only the heading row exists at first; the booking's lines are added when they are shown.
    g->setRows(1);
    g->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    g->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    g->setAllowBigSelection(false);
    return g;
}

} // namespace

// Each entry field starts 20 units after the end of the one before it: NC begins at 120 and is 900
// wide, so CodiceTipologia begins at 1040. Widening a field means moving everything to its right.
// The grid ends at 6980, level with the right edge of AggiungiCamera.
void F_Prenotazione::buildCamere(QWidget *scheda)
{
    auto *frame = make<QGroupBox>(scheda, "FrameCamere", 60, 60, 15000, 3420);
    frame->setTitle(QStringLiteral("CAMERE PRENOTATE"));
    label(frame, "LabelNC", QStringLiteral("N°C."), 120, 300, 900);
    NC = casellaScheda(frame, "NC", 120, 540, 900, 50);
    label(frame, "LabelCodiceTipologia", QStringLiteral("Cod. Tipologia"), 1040, 300, 1300);
    CodiceTipologia = comboScheda(frame, "CodiceTipologia", 1040, 540, 1300, 50);
    label(frame, "LabelArrivo", QStringLiteral("Data Arr."), 2360, 300, 1200);
    Arrivo = casellaScheda(frame, "Arrivo", 2360, 540, 1200, 10);
    label(frame, "LabelPartenza", QStringLiteral("Data Part."), 3580, 300, 1200);
    Partenza = casellaScheda(frame, "Partenza", 3580, 540, 1200, 10);
    label(frame, "LabelPrezzoCamera", QStringLiteral("Prezzo"), 4800, 300, 1200);
    PrezzoCamera = casellaScheda(frame, "PrezzoCamera", 4800, 540, 1200, 30);
    PrezzoCamera->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Never shown: TrovaPrezzoCamera leaves the VAT of the room here, so that it travels with the
    // entry row without the operator seeing it.
    IvaCamera = casellaScheda(frame, "IvaCamera", 0, 0, 500, 10);
    IvaCamera->hide();
    IndiceRigaCamere = casellaScheda(frame, "IndiceRigaCamere", 0, 0, 500, 10);
    IndiceRigaCamere->hide();
    Command7 = make<QPushButton>(frame, "Command7", QStringLiteral(">>"), 6040, 520, 520, 355);
    Command7->setToolTip(QStringLiteral("INSERISCI"));
    AggiungiCamera = make<QPushButton>(frame, "AggiungiCamera", QStringLiteral("+"), 6580, 520, 400, 355);
    AggiungiCamera->setToolTip(QStringLiteral("SELEZIONA LA CAMERA DA AGGIUNGERE"));
    GrigliaCamerePrenotate = griglia(frame, "GrigliaCamerePrenotate", 120, 960, 6860, 2340, RigheCamere::Colonne);

    // Kept as a member, unlike the labels above, because SettaListinoPrezzi hides it together with
    // its box in person mode.
    LabelTotaleCamere = label(frame, "LabelTotaleCamere", QStringLiteral("Totale Camere:"), 7200, 960, 1500);
    TotaleCamerePrenotate = casellaScheda(frame, "TotaleCamerePrenotate", 7200, 1200, 1500, 30);
    TotaleCamerePrenotate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Not for typing, yet more than display: CalcolaTotale_Click reads this text back as the room
    // total, so whatever is written here must stay readable as an amount.
    TotaleCamerePrenotate->setReadOnly(true);
    LogoSky = label(frame, "LogoSky", QStringLiteral("SKY"), 7200, 1680, 700, 400);
    LogoSky->setAlignment(Qt::AlignCenter);
    LogoSky->setStyleSheet(QStringLiteral("background: rgb(0, 80, 160); color: white; font-weight: bold;"));
    // Hidden from the start; it takes up its place beside the grid only when something shows it.
    LogoSky->hide();
    CSveglie = make<QPushButton>(frame, "CSveglie", QStringLiteral("Sveglie"), 7200, 2820, 1500, 400);
    CSveglie->setEnabled(false);
}

// The frame starts at 3540, 60 below the end of the rooms frame (60 + 3420 = 3480). The entry
// fields keep the same 20-unit gaps, and the grid ends at 8860, level with the right edge of Ins.
// PrezzoUnitario stands to the right of the grid and has no column under it.
void F_Prenotazione::buildAccessori(QWidget *scheda)
{
    auto *frame = make<QGroupBox>(scheda, "FrameAccessori", 60, 3540, 15000, 3800);
    frame->setTitle(QStringLiteral("SERVIZI AGGIUNTIVI, CONSUMAZIONI ECC..."));
    label(frame, "LabelData", QStringLiteral("Data"), 120, 300, 1100);
    Data = casellaScheda(frame, "Data", 120, 540, 1100, 10);
    label(frame, "LabelTipo", QStringLiteral("Tipo"), 1240, 300, 1500);
    Tipo = comboScheda(frame, "Tipo", 1240, 540, 1500);
    label(frame, "LabelDescrizione", QStringLiteral("Descrizione"), 2760, 300, 2600);
    Descrizione = comboScheda(frame, "Descrizione", 2760, 540, 2600);
    // Made directly and not through comboScheda, so it has neither the length limit nor the
    // changed insert policy. It is hidden, so the operator never types in it.
    IndiceAccessorio = make<QComboBox>(frame, "IndiceAccessorio", 0, 0, 500, 315);
    IndiceAccessorio->setEditable(true);
    IndiceAccessorio->hide();
    label(frame, "LabelQta", QStringLiteral("Qta"), 5380, 300, 600);
    Qta = casellaScheda(frame, "Qta", 5380, 540, 600, 20);
    Qta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(frame, "LabelPrezzo", QStringLiteral("Prezzo"), 6000, 300, 1000);
    Prezzo = casellaScheda(frame, "Prezzo", 6000, 540, 1000, 30);
    Prezzo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The object name set last is the one that counts: a lookup by name must use
    // LabelIvaAccessorio.
    label(frame, "LabelIva", QStringLiteral("Iva"), 7020, 300, 500)->setObjectName(QStringLiteral("LabelIvaAccessorio"));
    Iva = casellaScheda(frame, "Iva", 7020, 540, 500, 10);
    Iva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(frame, "LabelNroCamera", QStringLiteral("N.C."), 7540, 300, 800);
    // Has to stay editable: CaricaComboCamereAssociate puts the operator's room back with
    // setEditText after the list has been filled again.
    NroCamera = comboScheda(frame, "NroCamera", 7540, 540, 800, 50);
    Ins = make<QPushButton>(frame, "Ins", QStringLiteral(">>"), 8360, 520, 500, 355);
    Command3 = make<QPushButton>(frame, "Command3", QStringLiteral("C"), 8880, 520, 400, 355);
    label(frame, "LabelPrezzoUnitario", QStringLiteral("Prezzo Unit."), 9440, 300, 1100);
    PrezzoUnitario = casellaScheda(frame, "PrezzoUnitario", 9440, 540, 1100, 30);
    PrezzoUnitario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    IndiceRiga = casellaScheda(frame, "IndiceRiga", 0, 0, 500, 10);
    IndiceRiga->hide();
    // Hidden link between the entry row and a stored extra. Registra_Click clears it after a
    // successful save, so that what the row still holds is then treated as a new line.
    IndiceMovimentoAccessori = casellaScheda(frame, "IndiceMovimentoAccessori", 0, 0, 500, 12);
    IndiceMovimentoAccessori->hide();
    RigheArt = griglia(frame, "RigheArt", 120, 960, 8740, 2700, RigheAccessori::Colonne);

    label(frame, "LabelTipoSel", QStringLiteral("Selezione Tipo:"), 9440, 960, 2000);
    TipoSel = comboScheda(frame, "TipoSel", 9440, 1200, 2000);
    Command12 = make<QPushButton>(frame, "Command12", QStringLiteral("C"), 11460, 1180, 400, 355);
    label(frame, "LabelTotaleAccessori", QStringLiteral("Totale Servizi Aggiuntivi:"), 9440, 1800, 2400);
    TotaleAccessori = casellaScheda(frame, "TotaleAccessori", 9440, 2040, 1500, 30);
    TotaleAccessori->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // For reading only. The booking's total does not depend on this box, as CalcolaTotale_Click
    // sums the extras itself.
    TotaleAccessori->setReadOnly(true);
}

} // namespace vm::bookings
