// The pay-TV window's controls, as designed: the tabs on the left with the search parameters under
// them, the operation, import, commands and exit frames on the right. Geometry in twips.
#include "paytv/forms/F_Sky.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

namespace vm::paytv {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::FlexGrid;
using vm::ui::Twips;

namespace {

// Returns the label so that a caller can keep it, as is done for Label8, whose text changes with
// the queue.
QLabel *titolo(QWidget *parent, const char *name, const QString &testo, int left, int top, int width)
{
    QLabel *l = label(parent, name, testo, left, top, width, 300);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    return l;
}

// The height is worked out from top so that each grid ends at 6720 twips on its tab: a top of 480
// gives 6240, a top of 1140 gives 5580. The single starting row is the fixed heading, so the list
// begins empty.
FlexGrid *griglia(QWidget *parent, const char *name, int top, int cols)
{
    auto *g = make<FlexGrid>(parent, name, 120, top, 11040, 6720 - top);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setCols(cols);
    g->setRows(1);
    // The grid's own highlight is off because the click handlers colour the chosen row through
    // shared::EvidenziaRiga.
    g->setHighlight(FlexGrid::Highlight::Never);
    g->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    g->setAllowBigSelection(false);
    return g;
}

// Keeps the index of the chosen row as text. The click handlers write it, and the saves of notices
// and rooms read it back; being hidden, its position has no effect on the layout.
QLineEdit *nascosto(QWidget *parent, const char *name)
{
    auto *campo = make<QLineEdit>(parent, name, 0, 0, 600, 315);
    campo->hide();
    return campo;
}

// At top 600 and height 435 the button is centred on the edit boxes of its row, which start at 660
// and are 315 high: both have their middle at 817.5.
QPushButton *inserisci(QWidget *parent, const char *name, int left)
{
    auto *b = make<QPushButton>(parent, name, left, 600, 480, 435);
    b->setIcon(b->style()->standardIcon(QStyle::SP_ArrowDown));
    b->setToolTip(QStringLiteral("INSERISCI"));
    return b;
}

QPushButton *pulisci(QWidget *parent, const char *name, int left)
{
    auto *b = make<QPushButton>(parent, name, QStringLiteral("C"), left, 660, 360, 315);
    b->setToolTip(QStringLiteral("CANCELLA CAMPI"));
    return b;
}

// A combo the operator picks from and empties, never types into.
QComboBox *scelta(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *c = make<QComboBox>(parent, name, left, top, width, 315);
    // A combo that is not editable can still be empty: index -1 gives an empty currentText, which
    // the search takes as its value.
    c->setEditable(false);
    return c;
}

} // namespace

// Creates the controls but connects no signals here. The left column spans 120 to 11520 twips and
// the right one 11640 to 15000, which leaves a margin of 120 in a window 15120 wide.
void F_Sky::build()
{
    setObjectName(QStringLiteral("F_Sky"));
    setWindowTitle(QStringLiteral("SKY"));
    setFixedSize(Twips::size(15120, 9000));

    // Must exist before buildTabs, which adds its pages to it.
    SSTab1 = make<QTabWidget>(this, "SSTab1", 120, 120, 11400, 7200);
    buildTabs();

    FrameParametriDiRicerca = make<QGroupBox>(this, "FrameParametriDiRicerca", 120, 7440, 11400, 1380);
    FrameParametriDiRicerca->setTitle(QStringLiteral("PARAMETRI DI RICERCA"));
    // Positions from here are relative to the frame, not the window: the Camera box at 120, 600
    // lies at 240, 8040 in the window.
    QWidget *p = FrameParametriDiRicerca;
    label(p, "LabelCamera", QStringLiteral("Camera:"), 120, 360, 1200);
    Camera = make<QLineEdit>(p, "Camera", 120, 600, 1200, 315);
    label(p, "LabelTipo", QStringLiteral("Tipo:"), 1440, 360, 1800);
    Tipo = scelta(p, "Tipo", 1440, 600, 1800);
    label(p, "LabelStato", QStringLiteral("Stato:"), 3360, 360, 1800);
    Stato = scelta(p, "Stato", 3360, 600, 1800);
    label(p, "LabelDal", QStringLiteral("Dal:"), 5280, 360, 1200);
    Dal = make<QLineEdit>(p, "Dal", 5280, 600, 1200, 315);
    label(p, "LabelAl", QStringLiteral("al:"), 6600, 360, 1200);
    Al = make<QLineEdit>(p, "Al", 6600, 600, 1200, 315);
    for (QLineEdit *data : {Dal, Al}) {
        // Ten characters hold a two-digit day and month, a four-digit year and two separators.
        data->setMaxLength(10);
        // The mouse has another use here: eventFilter opens the calendar on a double click.
        data->setContextMenuPolicy(Qt::NoContextMenu);
    }
    CL = make<QPushButton>(p, "CL", QStringLiteral("C"), 7920, 600, 360, 315);
    CL->setToolTip(QStringLiteral("CANCELLA SELEZIONE"));
    Cerca = make<QPushButton>(p, "Cerca", QStringLiteral("Cerca"), 8400, 540, 1200, 435);
    VisualizzaImportati = make<QCheckBox>(p, "VisualizzaImportati", QStringLiteral(" Visualizza anche eventi già importati"),
                                          120, 1020, 5000, 270);

    Frame7 = make<QGroupBox>(this, "Frame7", 11640, 240, 3360, 1680);
    Frame7->setTitle(QStringLiteral("OPERAZIONE DA EFFETTUARE"));
    OperazioneDaEffettuare = scelta(Frame7, "OperazioneDaEffettuare", 120, 360, 3120);
    // Filling an empty combo selects its first entry, so an operation is already chosen after this
    // call.
    OperazioneDaEffettuare->addItems(voci());
    Command1 = make<QPushButton>(Frame7, "Command1", QStringLiteral("AGGIORNA SITUAZIONE SKY"), 120, 840, 3120, 615);

    Frame3 = make<QGroupBox>(this, "Frame3", 11640, 2040, 3360, 1200);
    Frame3->setTitle(QStringLiteral("IMPORTAZIONE EVENTI"));
    Command4 = make<QPushButton>(Frame3, "Command4", QStringLiteral("IMPORTA EVENTI IN VELMORA"), 120, 360, 3120, 615);

    FrameComandi = make<QGroupBox>(this, "FrameComandi", 11640, 3360, 3360, 1560);
    FrameComandi->setTitle(QStringLiteral("COMANDI"));
    Command2 = make<QPushButton>(FrameComandi, "Command2", QStringLiteral("Cancella Selezionato"), 120, 360, 3120, 495);
    Command15 = make<QPushButton>(FrameComandi, "Command15", QStringLiteral("Cancella Visualizzati"), 120, 915, 3120, 495);

    // Ends at 8820 twips, level with the bottom of the search frame: 7920 + 900 here, 7440 + 1380
    // there.
    Frame2 = make<QGroupBox>(this, "Frame2", 11640, 7920, 3360, 900);
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 120, 240, 3120, 495);

    // Owned by the window through its parent. connectTabs registers its keys on it, so it has to
    // be created before that runs.
    m_tasti = new rooms::TastiCampi(this);
}

// The pages are created without a parent; addTab hands each one to SSTab1, which then owns it
// together with the controls placed on it.
void F_Sky::buildTabs()
{
    auto *eventi = new QWidget;
    SSTab1->addTab(eventi, QStringLiteral("EVENTI ACQUISTATI"));
    titolo(eventi, "Label1", QStringLiteral("LISTA EVENTI ACQUISTATI"), 120, 120, 4000);
    // Its right edge, 9960 + 1200 = 11160, meets that of the grid below, 120 + 11040.
    NumeroEventi = make<QLineEdit>(eventi, "NumeroEventi", 9960, 90, 1200, 315);
    NumeroEventi->setReadOnly(true);
    NumeroEventi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The nine columns must match the heading table in DimensionaGriglia_Click, which is indexed
    // by the grid's column count.
    RigheArt = griglia(eventi, "RigheArt", 480, 9);
    Indice = nascosto(eventi, "Indice");

    auto *code = new QWidget;
    SSTab1->addTab(code, QStringLiteral("CHECK IN - CHECK OUT"));
    Label8 = titolo(code, "Label8", QStringLiteral("LISTA CHECK IN"), 120, 120, 3600);
    // Radio buttons with the same parent exclude each other, which is why the queue code can test
    // CheckOut alone. Neither is checked at this point.
    CheckIn = make<QRadioButton>(code, "CheckIn", QStringLiteral("Visualizza Check In"), 4800, 120, 2400, 270);
    CheckOut = make<QRadioButton>(code, "CheckOut", QStringLiteral("Visualizza Check Out"), 7440, 120, 2400, 270);
    label(code, "LabelCameraCheck", QStringLiteral("Camera"), 120, 420, 1800);
    // The boxes stand over the grid's columns, each starting 20 twips after the one before ends:
    // 120 + 1800 + 20 = 1940, then 3360 and 4580. The widths set on the grid add the same 20, so a
    // box that is moved or resized here must keep that step.
    CameraCheck = make<QLineEdit>(code, "CameraCheck", 120, 660, 1800, 315);
    label(code, "LabelDataCheck", QStringLiteral("Data"), 1940, 420, 1400);
    DataCheck = make<QLineEdit>(code, "DataCheck", 1940, 660, 1400, 315);
    label(code, "LabelOraCheck", QStringLiteral("Ora"), 3360, 420, 1200);
    OraCheck = make<QLineEdit>(code, "OraCheck", 3360, 660, 1200, 315);
    // The client's date and time of a notice: shown, never typed (no save writes them).
    DataCheck->setReadOnly(true);
    OraCheck->setReadOnly(true);
    label(code, "LabelEsitoCheck", QStringLiteral("Esito"), 4580, 420, 4800);
    EsitoCheck = make<QLineEdit>(code, "EsitoCheck", 4580, 660, 4800, 315);
    InsCheck = inserisci(code, "InsCheck", 9480);
    Command3 = pulisci(code, "Command3", 10020);
    // Five columns: the hidden index, then room, date, time and outcome. The loop that sets titles
    // and widths counts to the same five.
    GrigliaCheck = griglia(code, "GrigliaCheck", 1140, 5);
    IndiceCheck = nascosto(code, "IndiceCheck");

    auto *stati = new QWidget;
    SSTab1->addTab(stati, QStringLiteral("STATO CAMERE"));
    titolo(stati, "Label9", QStringLiteral("STATO CAMERE"), 120, 120, 4000);
    GrigliaStatoCamere = griglia(stati, "GrigliaStatoCamere", 480, 5);
    IndiceStatoCamere = nascosto(stati, "IndiceStatoCamere");

    auto *camere = new QWidget;
    SSTab1->addTab(camere, QStringLiteral("CONFIGURAZIONI CAMERE"));
    titolo(camere, "Label10", QStringLiteral("LISTA CAMERE CON SKY"), 120, 120, 4000);
    // Also ends at 11160, the right edge of the grid.
    Command7 = make<QPushButton>(camere, "Command7", QStringLiteral("Inserisci tutte le camere"), 8160, 60, 3000, 435);
    label(camere, "LabelNroCamera", QStringLiteral("Camera"), 120, 420, 1800);
    NroCamera = make<QLineEdit>(camere, "NroCamera", 120, 660, 1800, 315);
    NroCamera->setMaxLength(250);
    label(camere, "LabelNoteCamera", QStringLiteral("Note Camera"), 1940, 420, 7400);
    NoteCamera = make<QLineEdit>(camere, "NoteCamera", 1940, 660, 7400, 315);
    Command6 = inserisci(camere, "Command6", 9480);
    Command5 = pulisci(camere, "Command5", 10020);
    // The three columns are the hidden index, the room and its notes; GrigliaCamere_Click reads
    // them by these positions.
    GrigliaCamere = griglia(camere, "GrigliaCamere", 1140, 3);
    IndiceCamera = nascosto(camere, "IndiceCamera");
}

} // namespace vm::paytv
