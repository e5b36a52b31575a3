// The beach price list window's controls, as designed: the entry frame with its grid, the search,
// the season interval and the commands with the yearly copy and deletion.
#include "beach/forms/F_ListinoSpiaggia.h"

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

namespace vm::beach {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// A combo of the entry or the search: typed into where the window lets keys through.
QComboBox *elencoListino(QWidget *frame, const char *nome, int left, int top, int larghezza)
{
    return rooms::ComandiListino::costruisciElenco(frame, nome, left, top, larghezza);
}

// A year list: choice only.
QComboBox *elencoAnni(QWidget *frame, const char *nome, int left, int top)
{
    // A plain QComboBox is not editable, so its text is a listed year or empty, and toInt turns
    // empty into 0.
    return make<QComboBox>(frame, nome, left, top, 1200, 315);
}

} // namespace

// Must run before anything else touches the window, as it gives the control pointers their first
// value. Each frame is made before its contents, which take it as parent and are placed relative
// to it.
void F_ListinoSpiaggia::build()
{
    setObjectName(QStringLiteral("F_ListinoSpiaggia"));
    setWindowTitle(QStringLiteral("Listino Spiaggia"));
    // Positions and sizes are in twips, 15 to a pixel at 96 dpi. The size is fixed because nothing
    // here moves with the window: the frames are 11435 wide with 60 on either side, which makes
    // 11555.
    setFixedSize(Twips::size(11555, 9840));

    Frame1 = make<QGroupBox>(this, "Frame1", 60, 0, 11435, 6300);
    label(Frame1, "Label1", QStringLiteral("TIPO INSERIMENTO"), 120, 240, 3000);
    // The three options share Frame1 as parent, and Qt keeps radio buttons with one parent
    // mutually exclusive. None is checked until Form_Load; until then tipo() answers "Articolo".
    Articoli = make<QRadioButton>(Frame1, "Articoli", QStringLiteral("ARTICOLI"), 120, 480, 1500, 315);
    Attrezzature = make<QRadioButton>(Frame1, "Attrezzature", QStringLiteral("ATTREZZATURE"), 1680, 480, 1800, 315);
    Pacchetti = make<QRadioButton>(Frame1, "Pacchetti", QStringLiteral("PACCHETTI"), 3540, 480, 1500, 315);
    label(Frame1, "Label2", QStringLiteral("ANNO DI RIFERIMENTO"), 6180, 240, 2400);
    AnnoRiferimento = elencoAnni(Frame1, "AnnoRiferimento", 6180, 480);

    // The entry fields in the grid's column order, 15 twips apart: each column lies under its field.
    // The list name's box is wide enough for a name beside its drop-down button.
    Listino = elencoListino(Frame1, "Listino", 60, 1080, 1500);
    // Example of the spacing: Listino starts at 60 and is 1500 wide, so it ends at 1560 and Codice
    // starts at 1575. Widening one field means moving all those to its right.
    Codice = make<QLineEdit>(Frame1, "Codice", 1575, 1080, 615, 315);
    // The code is not typed: CaricaCodiceDescrizione looks it up from the description.
    Codice->setReadOnly(true);
    Descrizione = elencoListino(Frame1, "Descrizione", 2205, 1080, 2595);
    Dal = make<QLineEdit>(Frame1, "Dal", 4815, 1080, 1095, 315);
    Al = make<QLineEdit>(Frame1, "Al", 5925, 1080, 1095, 315);
    for (QLineEdit *e : {Dal, Al})
        e->setAlignment(Qt::AlignCenter);
    Settore = elencoListino(Frame1, "Settore", 7035, 1080, 1635);
    Prezzo = make<QLineEdit>(Frame1, "Prezzo", 8685, 1080, 975, 315);
    Iva = make<QLineEdit>(Frame1, "Iva", 9675, 1080, 315, 315);
    for (QLineEdit *e : {Prezzo, Iva})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Giorni = elencoListino(Frame1, "Giorni", 10005, 1080, 945);
    // The season entry comes first, then the days from "01" to "31", padded to two digits.
    Giorni->addItem(QString::fromLatin1(ListinoSpiaggia::Stagionale));
    for (int g = 1; g <= 31; ++g)
        Giorni->addItem(QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')));
    // Qt selects the first item added to an empty box, so the text is cleared to start with no
    // choice.
    Giorni->setEditText(QString());
    // Closes the row: 10965 plus 405 gives 11370, the right edge of the grid below, which starts
    // at 60 and is 11310 wide.
    Ins = make<QPushButton>(Frame1, "Ins", QStringLiteral("✔"), 10965, 1065, 405, 345);
    Ins->setToolTip(QStringLiteral("INSERISCI"));
    // Holds the key of the row shown, as text; PulisciCampi empties it for a new row.
    Indice = rooms::ComandiListino::costruisciIndice(this, "Indice");

    RigheArt = make<vm::ui::FlexGrid>(Frame1, "RigheArt", 60, 1440, 11310, 4740);
    // The same constant sizes the field and title arrays in DimensionaGriglia_Click, so a new
    // column has to be added there too.
    RigheArt->setCols(ElencoListinoSpiaggia::Colonne);
    rooms::ComandiListino::impostaGriglia(*RigheArt);

    Frame3 = make<QGroupBox>(this, "Frame3", 60, 6360, 11435, 1020);
    Frame3->setTitle(QStringLiteral("PARAMETRI DI RICERCA"));
    label(Frame3, "Label3", QStringLiteral("Listino"), 60, 270, 1400);
    label(Frame3, "Label4", QStringLiteral("Descrizione"), 1500, 270, 2600);
    label(Frame3, "Label5", QStringLiteral("Settore"), 4140, 270, 1600);
    label(Frame3, "Label6", QStringLiteral("Tipo"), 5780, 270, 1600);
    ListinoRic = elencoListino(Frame3, "ListinoRic", 60, 540, 1400);
    DescrizioneRic = elencoListino(Frame3, "DescrizioneRic", 1500, 540, 2600);
    SettoreRic = elencoListino(Frame3, "SettoreRic", 4140, 540, 1600);
    TipoRic = elencoListino(Frame3, "TipoRic", 5780, 540, 1600);
    // These plural words are the ones cambiaTipo writes into the box. The grid's Tipo column and
    // tipo() use the singular, so the two sets are not interchangeable.
    TipoRic->addItems({QStringLiteral("Articoli"), QStringLiteral("Attrezzature"), QStringLiteral("Pacchetti")});
    Cerca = make<QPushButton>(Frame3, "Cerca", QStringLiteral("Cerca"), 7440, 510, 1200, 405);
    CL = make<QPushButton>(Frame3, "CL", QStringLiteral("C"), 8700, 510, 405, 405);
    CL->setToolTip(QStringLiteral("CANCELLA SELEZIONE"));

    Frame4 = make<QGroupBox>(this, "Frame4", 60, 7440, 6300, 780);
    Frame4->setTitle(QStringLiteral("IMPOSTA INTERVALLO STAGIONALE"));
    label(Frame4, "Label7", QStringLiteral("Dal:"), 120, 390, 400);
    // Day and month only. The two season fields are filled by CaricaStagionale when a season is
    // stored, and stay as they are when none is.
    StagionaleDal = make<QLineEdit>(Frame4, "StagionaleDal", 540, 360, 800, 315);
    label(Frame4, "Label8", QStringLiteral("(gg/mm)"), 1380, 390, 700);
    label(Frame4, "Label9", QStringLiteral("Al:"), 2160, 390, 340);
    StagionaleAl = make<QLineEdit>(Frame4, "StagionaleAl", 2520, 360, 800, 315);
    label(Frame4, "Label10", QStringLiteral("(gg/mm)"), 3360, 390, 700);
    Command2 = make<QPushButton>(Frame4, "Command2", QStringLiteral("< Salva Stagionale"), 4140, 330, 2040, 375);

    costruisciComandi();
    // Created here so that it exists when connectControls registers the keys. The window is its
    // parent and deletes it.
    m_tasti = new rooms::TastiCampi(this);
}

// The lower frame, split off from build(), which calls it once the other frames are made.
void F_ListinoSpiaggia::costruisciComandi()
{
    Frame2 = make<QGroupBox>(this, "Frame2", 60, 8280, 11435, 1500);
    Nuovo = make<QPushButton>(Frame2, "Nuovo", QStringLiteral("Nuovo"), 120, 300, 1100, 435);
    Command15 = make<QPushButton>(Frame2, "Command15", QStringLiteral("Cancella"), 1260, 300, 1100, 435);
    Command1 = make<QPushButton>(Frame2, "Command1", QStringLiteral("Stampa"), 2400, 300, 1100, 435);
    Command6 = make<QPushButton>(Frame2, "Command6", QStringLiteral("S"), 3540, 300, 435, 435);
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    // The three pointers are taken by position: group, label, check box. A click on the label
    // switches the check box through Picture1_Click.
    std::tie(StampaPdf, Picture1, AbilitaStampaPdf) = rooms::ComandiListino::costruisciStampaPdf(Frame2, 4080, 180, 1440);
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 10035, 300, 1200, 435);

    AnnoPartenza = elencoAnni(Frame2, "AnnoPartenza", 120, 930);
    Command3 = make<QPushButton>(Frame2, "Command3", QStringLiteral("Duplica Listino in... >>"), 1380, 900, 2400, 375);
    AnnoDestinazione = elencoAnni(Frame2, "AnnoDestinazione", 3840, 930);
    Command4 = make<QPushButton>(Frame2, "Command4", QStringLiteral("Cancella >>"), 5100, 900, 1500, 375);
    // Both start disabled because AnnoPartenza starts with no year chosen; AnnoPartenza_Click
    // enables them.
    AnnoDestinazione->setEnabled(false);
    Command4->setEnabled(false);
}

} // namespace vm::beach
