// The extras price list window's controls, as designed: the entry fields in one row whose widths
// the list's columns and the printed columns follow.
#include "rooms/forms/F_ListinoAccessori.h"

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

namespace vm::rooms {

using controls::label;
using controls::make;
using vm::ui::Twips;

namespace {

// Creates the controls of the extras window and places them in twips. This helper makes the two
// combos for the kind, in the entry row and in the search frame, with the same limit of 250
// characters. build sets every control pointer that the form's other methods use, and m_tasti as
// well, so it has to run before signals are connected or fields are registered. Its positions are
// tied together: moving or widening one entry field shifts the fields after it and the list column
// below.
QComboBox *comboAccessori(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *c = ComandiListino::costruisciElenco(parent, name, left, top, width);
    c->lineEdit()->setMaxLength(250);
    return c;
}

} // namespace

void F_ListinoAccessori::build()
{
    setObjectName(QStringLiteral("F_ListinoAccessori"));
    setWindowTitle(QStringLiteral("Listino Accessori"));
    setFixedSize(Twips::size(8880, 6960));

    Label1 = label(this, "Label1", QStringLiteral("LISTINO ACCESSORI"), 120, 120, 8520, 300);
    // The font is copied, changed and set again, since font() only gives read access to the
    // label's own.
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);

    // Each column of the list is its field's width plus 20 twips: the fields stand over them.
    Tipo = comboAccessori(this, "Tipo", 120, 480, 2115);
    // Each left edge is the previous one plus its width plus 20: 120 + 2115 + 20 = 2255, then 2255
    // + 4125 + 20 = 6400, and so on to the save button at 8270.
    Descrizione = make<QLineEdit>(this, "Descrizione", 2255, 480, 4125, 315);
    Descrizione->setMaxLength(250);
    Prezzo = make<QLineEdit>(this, "Prezzo", 6400, 480, 1305, 315);
    Prezzo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Prezzo->setMaxLength(30);
    Iva = make<QLineEdit>(this, "Iva", 7725, 480, 525, 315);
    Iva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Iva->setMaxLength(10);
    Ins = make<QPushButton>(this, "Ins", QStringLiteral("✔"), 8270, 480, 315, 315);
    Ins->setToolTip(QStringLiteral("Salva"));
    Indice = ComandiListino::costruisciIndice(this, "Indice");

    RigheArt = make<vm::ui::FlexGrid>(this, "RigheArt", 120, 840, 8640, 4200);
    // Four columns for the entry fields, plus column 0, which has no field above it.
    RigheArt->setCols(5);
    ComandiListino::impostaGriglia(*RigheArt);

    FrameRicerca = make<QGroupBox>(this, "FrameRicerca", 120, 5160, 4560, 960);
    FrameRicerca->setTitle(QStringLiteral("PARAMETRI DI RICERCA"));
    // Controls inside the frame are placed from the frame's corner, not the window's.
    Label2 = label(FrameRicerca, "Label2", QStringLiteral("Tipo"), 120, 300, 2115);
    TipoRic = comboAccessori(FrameRicerca, "TipoRic", 120, 540, 2115);
    Cerca = make<QPushButton>(FrameRicerca, "Cerca", QStringLiteral("Cerca"), 2340, 540, 1260, 315);
    CL = make<QPushButton>(FrameRicerca, "CL", QStringLiteral("C"), 3720, 540, 600, 315);

    Nuovo = make<QPushButton>(this, "Nuovo", QStringLiteral("Nuovo"), 120, 6300, 1200, 435);
    Command15 = make<QPushButton>(this, "Command15", QStringLiteral("Cancella"), 1440, 6300, 1200, 435);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Stampa Visualizzati"), 2760, 6300, 1980, 435);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("S"), 4800, 6300, 435, 435);
    // The three pointers are taken in the order group, label, check box, which must match the
    // returned tuple.
    std::tie(StampaPdf, Picture1, AbilitaStampaPdf) = ComandiListino::costruisciStampaPdf(this, 5340, 6180, 1500);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 7560, 6300, 1200, 435);

    // connectControls registers its keys on this object, so it must exist by the end of build.
    m_tasti = new TastiCampi(this);
}

} // namespace vm::rooms
