// The room price lists window's controls, as designed: the entry fields in one row whose widths
// the list's columns and the printed columns follow.
#include "rooms/forms/F_ListinoCamere.h"

#include "rooms/forms/ComandiListino.h"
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

namespace vm::rooms {

using controls::label;
using controls::make;
using vm::ui::Twips;

namespace {

// Creates the controls of the room price window and places them in twips. This helper makes the
// five plain text fields of the entry row, fixing their top at 960 and height at 315 so that they
// line up with the two combos and the save button. build sets the control pointers and m_tasti,
// and has to run before anything connects or reads them. The entry fields and the grid share the
// left edge 120, so a change of one width has to be carried through the fields to its right.
QLineEdit *box(QWidget *parent, const char *name, int left, int width, Qt::Alignment alignment, int maxLength)
{
    auto *e = make<QLineEdit>(parent, name, left, 960, width, 315);
    e->setAlignment(alignment | Qt::AlignVCenter);
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

void F_ListinoCamere::build()
{
    setObjectName(QStringLiteral("F_ListinoCamere"));
    setWindowTitle(QStringLiteral("Listino Camere"));
    setFixedSize(Twips::size(9780, 7440));

    Label4 = label(this, "Label4", QStringLiteral("TIPO DI LISTINO"), 120, 120, 9500, 300);
    // A label does not paint its own background by default; without this the white text would lose
    // the dark band set in the palette below.
    Label4->setAutoFillBackground(true);
    QPalette titolo = Label4->palette();
    titolo.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40)); // 4210752
    titolo.setColor(QPalette::WindowText, Qt::white);
    Label4->setPalette(titolo);
    PrezzoACamera = make<QRadioButton>(this, "PrezzoACamera", QStringLiteral("PREZZO A CAMERA"), 120, 480, 3000, 315);
    PrezzoAPersona = make<QRadioButton>(this, "PrezzoAPersona", QStringLiteral("PREZZO A PERSONA"), 3240, 480, 3000, 315);
    // Likewise for the radio buttons: a background colour given to their palette shows only with
    // this on.
    for (QRadioButton *b : {PrezzoACamera, PrezzoAPersona})
        b->setAutoFillBackground(true);

    // Each column of the list is its field's width plus 20 twips: the fields stand over them. The
    // list's name is wide enough to show a name of two words whole ("Bassa Stagione").
    Listino = ComandiListino::costruisciElenco(this, "Listino", 120, 960, 1575);
    Listino->lineEdit()->setMaxLength(50);
    // The left edge is 120 + 1575 + 20 = 1715, and the next field starts at 1715 + 3285 + 20 =
    // 5020. The same sum continues to Giorni, where 8670 + 585 + 20 = 9275 is the place of the
    // save button.
    CodiceTipologia = ComandiListino::costruisciElenco(this, "CodiceTipologia", 1715, 960, 3285);
    CodiceTipologia->setAutoFillBackground(true);
    Dal = box(this, "Dal", 5020, 1095, Qt::AlignHCenter, 50);
    Al = box(this, "Al", 6135, 1095, Qt::AlignHCenter, 50);
    Prezzo = box(this, "Prezzo", 7250, 975, Qt::AlignRight, 30);
    Iva = box(this, "Iva", 8245, 405, Qt::AlignRight, 10);
    Giorni = box(this, "Giorni", 8670, 585, Qt::AlignRight, 10);
    Ins = make<QPushButton>(this, "Ins", QStringLiteral("✔"), 9275, 960, 315, 315);
    Ins->setToolTip(QStringLiteral("Salva"));
    Indice = ComandiListino::costruisciIndice(this, "Indice");

    RigheArt = make<vm::ui::FlexGrid>(this, "RigheArt", 120, 1320, 9540, 4200);
    // Seven columns under the entry fields, plus column 0, which has no field. Aggiorna fills the
    // grid with the same count of 8.
    RigheArt->setCols(8);
    ComandiListino::impostaGriglia(*RigheArt);

    FrameRicerca = make<QGroupBox>(this, "FrameRicerca", 120, 5640, 7260, 960);
    FrameRicerca->setTitle(QStringLiteral("PARAMETRI DI RICERCA"));
    // Positions from here to the CL button are relative to the frame, whose own corner is at 120,
    // 5640.
    Label1 = label(FrameRicerca, "Label1", QStringLiteral("Listino"), 120, 300, 1800);
    ListinoRic = ComandiListino::costruisciElenco(FrameRicerca, "ListinoRic", 120, 540, 1800);
    Label2 = label(FrameRicerca, "Label2", QStringLiteral("Codice Tipologia"), 2040, 300, 3285);
    CodiceTipologiaRic = ComandiListino::costruisciElenco(FrameRicerca, "CodiceTipologiaRic", 2040, 540, 3285);
    // Lets a background colour set on the search combo be painted, as for CodiceTipologia in the
    // entry row.
    CodiceTipologiaRic->setAutoFillBackground(true);
    Cerca = make<QPushButton>(FrameRicerca, "Cerca", QStringLiteral("Cerca"), 5460, 540, 1020, 315);
    CL = make<QPushButton>(FrameRicerca, "CL", QStringLiteral("C"), 6540, 540, 600, 315);

    Nuovo = make<QPushButton>(this, "Nuovo", QStringLiteral("Nuovo"), 120, 6780, 1200, 435);
    Command15 = make<QPushButton>(this, "Command15", QStringLiteral("Cancella"), 1440, 6780, 1200, 435);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Stampa Visualizzati"), 2760, 6780, 1980, 435);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("S"), 4800, 6780, 435, 435);
    // The returned tuple is unpacked as group, label and check box; Picture1 is the label whose
    // mouse release eventFilter turns into a click.
    std::tie(StampaPdf, Picture1, AbilitaStampaPdf) = ComandiListino::costruisciStampaPdf(this, 5340, 6660, 1500);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 8460, 6780, 1200, 435);

    // Owned by the form through its parent, and needed by connectControls, which registers the
    // Enter, Escape and focus rules on it.
    m_tasti = new TastiCampi(this);
}

} // namespace vm::rooms
