// The hall booking window's controls, as designed.
#include "halls/forms/F_PrenotazioneSale.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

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

// Gives the window's grids their common set-up: one fixed heading row, no fixed columns, and
// selection by whole rows.
vm::ui::FlexGrid *griglia(QWidget *parent, const char *nome, int left, int top, int width, int height)
{
    auto *g = make<vm::ui::FlexGrid>(parent, nome, left, top, width, height);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // One row in total, which is the heading, so a new grid has no data rows.
    g->setRows(1);
    // The grid's own highlight is off; the click handlers mark the row through
    // shared::EvidenziaRiga instead.
    g->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    g->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    g->setAllowBigSelection(false);
    return g;
}

QComboBox *combo(QWidget *parent, const char *nome, int left, int top, int width)
{
    auto *c = make<QComboBox>(parent, nome, left, top, width, 315);
    c->setEditable(true);
    // Pressing Enter on a typed text does not add it to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // the text stays as typed
    return c;
}

} // namespace

// Creates the controls and sets their fixed places, in coordinates relative to their parent frame.
// Several hidden boxes serve as storage for keys and sums that other methods read as text.
void F_PrenotazioneSale::build()
{
    setObjectName(QStringLiteral("F_PrenotazioneSale"));
    setWindowTitle(QStringLiteral("Prenotazione Sale"));
    // Measures are in twips, 1440 to the inch: at 96 dpi a pixel is 15 twips, so the window is
    // 1024 by 696 pixels.
    setFixedSize(Twips::size(15360, 10440));

    FrameDati = make<QGroupBox>(this, "FrameDati", 60, 0, 5055, 1455);
    FrameDati->setTitle(QStringLiteral("DATI PRENOTAZIONE"));
    // Hidden, but it decides which booking is shown: indice() reads the key from its text.
    Indice = make<QLineEdit>(FrameDati, "Indice", 0, 0, 300, 315);
    Indice->hide();
    label(FrameDati, "Label1", QStringLiteral("Prenotazione N.ro"), 120, 300, 1455);
    NumeroPrenotazione = make<QLineEdit>(FrameDati, "NumeroPrenotazione", 1590, 270, 855, 315);
    label(FrameDati, "Label2", QStringLiteral("Del"), 2520, 300, 375);
    DataPrenotazione = make<QLineEdit>(FrameDati, "DataPrenotazione", 2910, 270, 1215, 315);
    Indietro = make<QPushButton>(FrameDati, "Indietro", QStringLiteral("◄"), 4200, 270, 375, 315);
    Avanti = make<QPushButton>(FrameDati, "Avanti", QStringLiteral("►"), 4590, 270, 375, 315);
    label(FrameDati, "Label3", QStringLiteral("Stato Prenotazione"), 120, 690, 1455);
    Stato = combo(FrameDati, "Stato", 1590, 660, 1695);
    Stato->addItem(QStringLiteral("Saldato"));
    // Qt selects the first item added to an empty combo; without this a new booking would open
    // already marked "Saldato". Other states can be typed, as the box is editable.
    Stato->setCurrentIndex(-1);
    FMultiAzienda = make<QFrame>(FrameDati, "FMultiAzienda", 60, 1020, 4935, 375);
    label(FMultiAzienda, "LabelAzienda", QStringLiteral(" Azienda"), 60, 60, 1335);
    CodiceAzienda = combo(FMultiAzienda, "CodiceAzienda", 1530, 30, 2895);
    CAzienda = make<QPushButton>(FMultiAzienda, "CAzienda", QStringLiteral("C"), 4440, 30, 375, 315);
    // Hidden until Form_Load finds more than one company in use.
    FMultiAzienda->hide();

    // The order of creation is also Qt's default tab order, so moving these calls changes how the
    // Tab key travels unless an order is set explicitly.
    buildCliente();

    auto *note = make<QGroupBox>(this, "FrameNote", 11640, 0, 3660, 2535);
    note->setTitle(QStringLiteral("NOTE PRENOTAZIONE"));
    NotePrenotazione = make<QPlainTextEdit>(note, "NotePrenotazione", 120, 270, 3420, 2175);
    NotePrenotazione->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    buildSale();
    buildAccessori();
    buildRiferimenti();

    label(this, "LabelTotale", QStringLiteral("Totale: €"), 11640, 8790, 1215);
    Totale = make<QLineEdit>(this, "Totale", 12870, 8760, 1455, 315);
    Totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(this, "LabelAcconti", QStringLiteral("Tot. Acconti: €"), 11640, 9120, 1215);
    TotaleAcconto = make<QLineEdit>(this, "TotaleAcconto", 12870, 9090, 1455, 315);
    TotaleAcconto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shows a sum and takes no typing; the button beside it leads to the deposits.
    TotaleAcconto->setReadOnly(true);
    label(this, "LabelAbbuono", QStringLiteral("Abbuono: €"), 11640, 8460, 1215);
    // Created after the two totals but placed above them: the three boxes stand at 8430, 8760 and
    // 9090, one row every 330.
    Abbuono = make<QLineEdit>(this, "Abbuono", 12870, 8430, 1455, 315);
    Abbuono->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("Acconti »"), 14340, 9090, 975, 315);

    // The buttons follow each other with a gap of 15: 60 + 1215 + 15 gives 1290 for the second,
    // and so on up to 6210. Changing one width means moving those to its right.
    Registra = make<QPushButton>(this, "Registra", QStringLiteral("Registra"), 60, 9840, 1215, 495);
    Nuovo = make<QPushButton>(this, "Nuovo", QStringLiteral("Nuovo"), 1290, 9840, 1215, 495);
    Cancella = make<QPushButton>(this, "Cancella", QStringLiteral("Elimina"), 2520, 9840, 1215, 495);
    Command5 = make<QPushButton>(this, "Command5", QStringLiteral("Planning"), 3750, 9840, 1215, 495);
    Anteprima = make<QPushButton>(this, "Anteprima", QStringLiteral("Stampa"), 4980, 9840, 1215, 495);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Crea Documento"), 6210, 9840, 1455, 495);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 14100, 9840, 1215, 495);
    // The document panel opens within the window, under the totals and beside "Esci", over nothing.
    FrameCreaDoc = make<QFrame>(this, "FrameCreaDoc", 9240, 9420, 4845, 990);
    // The panel starts at 9420, just under the deposits box ending at 9405, and ends at 14085,
    // just before "Esci" at 14100. Larger contents would overlap one of them.
    FrameCreaDoc->setFrameShape(QFrame::StyledPanel);
    FrameCreaDoc->setAutoFillBackground(true);
    FrameCreaDoc->hide();

    // The key handling that connectAccessori uses, so it must exist before build() returns to the
    // constructor.
    m_tasti = new rooms::TastiCampi(this);
}

void F_PrenotazioneSale::buildSale()
{
    FrameSale = make<QGroupBox>(this, "FrameSale", 60, 2580, 15240, 3255);
    FrameSale->setTitle(QStringLiteral("SALE PRENOTATE"));
    // Stands on the frame's title line and stays empty until Form_Load writes the time interval
    // into it.
    Label10 = label(FrameSale, "Label10", QString(), 11000, 0, 3000);
    // The entry fields stand in one line above the columns they feed, each wide enough for the
    // names of lists and events and for the heading of its column.
    struct Campo {
        const char *nome;
        int larghezza;
    };
    // The order is binding: the code after the loop picks the controls by position, so a field
    // added or moved here needs the same change in the indexes and in `testi`.
    static constexpr Campo kCampi[] = {{"Listino", 1215},  {"CodiceTipologia", 1350},  {"NroPersoneSala", 435},
                                       {"Evento", 1335},   {"Dal", 975},               {"Al", 975},
                                       {"DaOra", 630},     {"AOra", 630},              {"NroPersonePrenotazioneSala", 555},
                                       {"Colazioni", 435}, {"PrezzoColazione", 735},   {"Pranzi", 495},
                                       {"PrezzoPranzo", 735}, {"Cene", 495},          {"PrezzoCena", 735},
                                       {"PrezzoSala", 1095}, {"IvaSala", 435}};
    // Runs along the line, adding each width plus 15: Listino at 120 puts CodiceTipologia at 1350
    // and NroPersoneSala at 2715. After the seventeen fields it is 13635, where InsSala goes.
    int x = 120;
    QList<QWidget *> campi;
    for (const Campo &c : kCampi) {
        const QString nome = QString::fromLatin1(c.nome);
        // These three names become combos and the others text boxes. The casts below are static
        // and unchecked, so they must agree with this choice.
        QWidget *w = nome == u"Listino" || nome == u"CodiceTipologia" || nome == u"Evento"
                         ? static_cast<QWidget *>(combo(FrameSale, c.nome, x, 270, c.larghezza))
                         : static_cast<QWidget *>(make<QLineEdit>(FrameSale, c.nome, x, 270, c.larghezza, 315));
        campi << w;
        x += c.larghezza + 15;
    }
    Listino = static_cast<QComboBox *>(campi[0]);
    CodiceTipologia = static_cast<QComboBox *>(campi[1]);
    NroPersoneSala = static_cast<QLineEdit *>(campi[2]);
    // Not open to typing; code alone can fill it.
    NroPersoneSala->setEnabled(false);
    Evento = static_cast<QComboBox *>(campi[3]);
    QLineEdit **testi[] = {&Dal, &Al, &DaOra, &AOra, &NroPersonePrenotazioneSala, &Colazioni, &PrezzoColazione, &Pranzi,
                           &PrezzoPranzo, &Cene, &PrezzoCena, &PrezzoSala, &IvaSala};
    // The thirteen text boxes from Dal to IvaSala are entries 4 to 16 of the table, after the four
    // assigned above.
    for (int i = 0; i < 13; ++i)
        *testi[i] = static_cast<QLineEdit *>(campi[4 + i]);
    InsSala = make<QPushButton>(FrameSale, "InsSala", QStringLiteral(">>"), x, 270, 375, 315);
    Command2 = make<QPushButton>(FrameSale, "Command2", QStringLiteral("C"), x + 390, 270, 375, 315);
    IndiceRigaSale = make<QLineEdit>(FrameSale, "IndiceRigaSale", 0, 0, 300, 315);
    IndiceRigaSale->hide();
    // Hidden, unlike the extras' total: it carries the sum of the hall rows as text without
    // showing it.
    TotaleSalePrenotate = make<QLineEdit>(FrameSale, "TotaleSalePrenotate", 0, 0, 300, 315);
    TotaleSalePrenotate->hide();
    Griglia = griglia(FrameSale, "Griglia", 120, 630, 15000, 2535);
}

void F_PrenotazioneSale::buildAccessori()
{
    FrameAccessori = make<QGroupBox>(this, "FrameAccessori", 60, 5880, 9135, 3900);
    FrameAccessori->setTitle(QStringLiteral("BAR, TRATTAMENTI, VARIE ECC..."));
    Data = make<QLineEdit>(FrameAccessori, "Data", 120, 270, 1095, 315);
    Tipo = combo(FrameAccessori, "Tipo", 1230, 270, 1335);
    Descrizione = combo(FrameAccessori, "Descrizione", 2580, 270, 2655);
    // A hidden companion to Descrizione: its list holds the keys of the extras found, and its text
    // the key of the one chosen.
    IndiceAccessorio = combo(FrameAccessori, "IndiceAccessorio", 0, 0, 300);
    IndiceAccessorio->hide();
    Qta = make<QLineEdit>(FrameAccessori, "Qta", 5250, 270, 615, 315);
    Prezzo = make<QLineEdit>(FrameAccessori, "Prezzo", 5880, 270, 1095, 315);
    Iva = make<QLineEdit>(FrameAccessori, "Iva", 6990, 270, 495, 315);
    Ins = make<QPushButton>(FrameAccessori, "Ins", QStringLiteral(">>"), 7500, 270, 375, 315);
    Command3 = make<QPushButton>(FrameAccessori, "Command3", QStringLiteral("C"), 7890, 270, 375, 315);
    IndiceRiga = make<QLineEdit>(FrameAccessori, "IndiceRiga", 0, 0, 300, 315);
    IndiceRiga->hide();
    // Keeps the price list's unit price, apart from the Prezzo box that the operator sees.
    PrezzoUnitario = make<QLineEdit>(FrameAccessori, "PrezzoUnitario", 0, 0, 300, 315);
    PrezzoUnitario->hide();
    RigheArt = griglia(FrameAccessori, "RigheArt", 120, 630, 8895, 2775);
    label(FrameAccessori, "LabelSel", QStringLiteral("Selezione:"), 120, 3480, 855);
    // The filter for the extras grid. Extras it leaves out still count in the booking's total,
    // through m_accessoriNascosti.
    TipoSel = combo(FrameAccessori, "TipoSel", 990, 3450, 1815);
    Command12 = make<QPushButton>(FrameAccessori, "Command12", QStringLiteral("C"), 2820, 3450, 375, 315);
    TotaleAccessori = make<QLineEdit>(FrameAccessori, "TotaleAccessori", 7500, 3450, 1515, 315);
    TotaleAccessori->setReadOnly(true);
    TotaleAccessori->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void F_PrenotazioneSale::buildRiferimenti()
{
    // Fills the space right of the extras: it starts 45 after their frame ends at 9195 and closes
    // at 15300, level with the halls' frame. Its bottom at 8355 leaves room for the discount box
    // at 8430.
    FrameRiferimenti = make<QGroupBox>(this, "FrameRiferimenti", 9240, 5880, 6060, 2475);
    FrameRiferimenti->setTitle(QStringLiteral("RIFERIMENTI"));
    Contatto = make<QLineEdit>(FrameRiferimenti, "Contatto", 120, 270, 2895, 315);
    Telefono = make<QLineEdit>(FrameRiferimenti, "Telefono", 3030, 270, 1935, 315);
    InsRiferimenti = make<QPushButton>(FrameRiferimenti, "InsRiferimenti", QStringLiteral(">>"), 4980, 270, 375, 315);
    Command4 = make<QPushButton>(FrameRiferimenti, "Command4", QStringLiteral("C"), 5370, 270, 375, 315);
    IndiceRigaRiferimenti = make<QLineEdit>(FrameRiferimenti, "IndiceRigaRiferimenti", 0, 0, 300, 315);
    IndiceRigaRiferimenti->hide();
    GrigliaRiferimenti = griglia(FrameRiferimenti, "GrigliaRiferimenti", 120, 630, 5820, 1725);
}

} // namespace vm::halls
