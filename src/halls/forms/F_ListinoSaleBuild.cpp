// The hall price list window's controls, as designed: four frames stacked from top to bottom.
#include "halls/forms/F_ListinoSale.h"

#include "core/ItalianFormat.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>
#include <utility>

namespace vm::halls {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// Both price grids share the left edge at 60 and the width of 8955 twips, so they line up one
// above the other; only top and height differ.
vm::ui::FlexGrid *grigliaElenco(QWidget *frame, const char *nome, int top, int altezza)
{
    auto *g = make<vm::ui::FlexGrid>(frame, nome, 60, top, 8955, altezza);
    rooms::ComandiListino::impostaGriglia(*g);
    return g;
}

// The save and delete buttons at the end of a frame's entry row.
std::pair<QPushButton *, QPushButton *> pulsantiRigaListino(QWidget *frame, const char *salva, const char *cancella)
{
    // The two buttons sit at fixed places from the frame's left edge, so the entry row before them
    // has to end by 8205: in the upper frame Iva does, at 7770 + 435.
    auto *ins = make<QPushButton>(frame, salva, QStringLiteral("✔"), 8220, 330, 405, 345);
    ins->setToolTip(QStringLiteral("INSERISCI"));
    return {ins, make<QPushButton>(frame, cancella, QStringLiteral("✖"), 8610, 330, 405, 345)};
}

// The height is fixed at 345, the same as the line edits, so lists and boxes form one even entry
// row.
QComboBox *scelta(QWidget *frame, const char *nome, int left, int top, int larghezza)
{
    return rooms::ComandiListino::costruisciElenco(frame, nome, left, top, larghezza, 345);
}

} // namespace

// The control pointers have no value until this has run, so it must come before anything that
// connects or fills them.
void F_ListinoSale::build()
{
    setObjectName(QStringLiteral("F_ListinoSale"));
    setWindowTitle(QStringLiteral("Listino Sale"));
    setFixedSize(Twips::size(9255, 9600));

    // The price list's box wide enough for its names ("Standard"); the others as designed beside it.
    Frame1 = make<QGroupBox>(this, "Frame1", 60, 0, 9135, 3900);
    Frame1->setTitle(QStringLiteral("LISTINO SALE"));
    // In this row a box starts 15 twips after the end of the one before: Listino ends at 60 + 1215
    // = 1275 and CodiceTipologia starts at 1290. Widening one box means moving those after it.
    Listino = scelta(Frame1, "Listino", 60, 330, 1215);
    CodiceTipologia = scelta(Frame1, "CodiceTipologia", 1290, 330, 1395);
    Evento = scelta(Frame1, "Evento", 2700, 330, 2085);
    Giorno = scelta(Frame1, "Giorno", 4800, 330, 1665);
    for (int g = 1; g <= 7; ++g)
        Giorno->addItem(vm::core::ItalianFormat::weekdayName(g));
    // Comes after the seven weekdays, so it is the eighth entry, at index 7.
    Giorno->addItem(QString::fromLatin1(ListinoSale::Tutti));
    // Qt selects the first item added to an empty list, which would leave a weekday in the box;
    // the text is emptied once the list is full.
    Giorno->setEditText(QString());
    Prezzo = make<QLineEdit>(Frame1, "Prezzo", 6480, 330, 1275, 345);
    Prezzo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Iva = make<QLineEdit>(Frame1, "Iva", 7770, 330, 435, 345);
    Iva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pair holds the save button first and the delete button second; swapping the names here
    // would swap what the two buttons do.
    std::tie(Ins, Command3) = pulsantiRigaListino(Frame1, "Ins", "Command3");
    // The entry row ends at 330 + 345 = 675, so the grid starts just below it and ends at 690 +
    // 3100 = 3790, inside the frame's 3900.
    RigheArt = grigliaElenco(Frame1, "RigheArt", 690, 3100);
    Indice = rooms::ComandiListino::costruisciIndice(this, "Indice");

    // The frames are placed by hand with a gap of 60: the first ends at 3900 and this one starts
    // at 3960, ends at 7080, and the search frame follows at 7140. A change of height has to be
    // carried down.
    Frame4 = make<QGroupBox>(this, "Frame4", 60, 3960, 9135, 3120);
    Label5 = label(Frame4, "Label5", QStringLiteral("LISTINO PASTI SALE"), 60, 0, 8955);
    Label5->setAutoFillBackground(true);
    Label5->setStyleSheet(QStringLiteral("color: white; background-color: #404040;"));
    ListinoPasti = scelta(Frame4, "ListinoPasti", 60, 330, 1215);
    EventoPasti = scelta(Frame4, "EventoPasti", 1290, 330, 1965);
    Colazione = make<QLineEdit>(Frame4, "Colazione", 3270, 330, 1275, 345);
    Pranzo = make<QLineEdit>(Frame4, "Pranzo", 4560, 330, 1275, 345);
    Cena = make<QLineEdit>(Frame4, "Cena", 5850, 330, 1275, 345);
    for (QLineEdit *e : {Colazione, Pranzo, Cena})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    std::tie(InsPasti, Command2) = pulsantiRigaListino(Frame4, "InsPasti", "Command2");
    GrigliaPasti = grigliaElenco(Frame4, "GrigliaPasti", 690, 2325);
    // Holds the index of the meal row shown in the entry row; saving and deleting read it from
    // here. Its parent is the window, not the frame.
    IndicePasti = rooms::ComandiListino::costruisciIndice(this, "IndicePasti");

    Frame3 = make<QGroupBox>(this, "Frame3", 60, 7140, 9135, 1020);
    Frame3->setTitle(QStringLiteral("PARAMETRI DI RICERCA"));
    label(Frame3, "Label1", QStringLiteral("Listino"), 60, 270, 1400);
    label(Frame3, "Label2", QStringLiteral("Codice Tipologia"), 1500, 270, 1800);
    label(Frame3, "Label3", QStringLiteral("Evento"), 3340, 270, 2400);
    ListinoRic = scelta(Frame3, "ListinoRic", 60, 540, 1400);
    CodiceTipologiaRic = scelta(Frame3, "CodiceTipologiaRic", 1500, 540, 1800);
    EventoRic = scelta(Frame3, "EventoRic", 3340, 540, 2400);
    Cerca = make<QPushButton>(Frame3, "Cerca", QStringLiteral("Cerca"), 5820, 510, 1200, 405);
    CL = make<QPushButton>(Frame3, "CL", QStringLiteral("C"), 7080, 510, 405, 405);
    CL->setToolTip(QStringLiteral("CANCELLA SELEZIONE"));

    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("S"), 120, 8340, 405, 495);
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Stampa Visualizzati"), 585, 8340, 2400, 495);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 7755, 8340, 1320, 495);

    // Owned by the window through its Qt parent. It must exist before connectPasti(), which
    // registers its keys and focus actions on it.
    m_tasti = new rooms::TastiCampi(this);
}

} // namespace vm::halls
