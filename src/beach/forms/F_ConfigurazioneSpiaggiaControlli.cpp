// The beach layout editor's controls, as designed.
#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace vm::beach {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// The grid ends at 120 + 10935 = 11055 twips, which leaves a gap of 225 before this column. The
// frame, 4215 wide, then ends at 15495, 120 short of the form's right edge.
constexpr int PannelloStruttura = 11280; // left edge of the column beside the grid
// Added to the top of each control placed directly on the form, since the menu bar is an ordinary
// child lying over the same area. Controls inside FrameInserimento are measured from the frame and
// do not add it.
constexpr int MenuStruttura = 300;       // height of the menu bar

} // namespace

// Makes the controls at fixed positions in twips and connects nothing; the constructor calls it
// once, before connectControls(). Each widget has a Qt parent that deletes it, so the member
// pointers own nothing.
void F_ConfigurazioneSpiaggia::build()
{
    setObjectName(QStringLiteral("F_ConfigurazioneSpiaggia"));
    setWindowTitle(QStringLiteral("Configurazione Spiaggia"));
    setFixedSize(Twips::size(15615, 9120 + MenuStruttura));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(Twips::rect(0, 0, 15615, MenuStruttura));
    mConfigurazioni = menuBar->addMenu(QStringLiteral("Configurazioni"));
    mConfigurazioni->setObjectName(QStringLiteral("mConfigurazioni"));
    // The menu owns the action it creates, and the returned pointer is what connectControls()
    // later connects.
    const auto voce = [this](const char *nome, const QString &testo) {
        QAction *a = mConfigurazioni->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    DefinisciSettori = voce("DefinisciSettori", QStringLiteral("Definisci Settori"));
    mDefinisciArticoli = voce("mDefinisciArticoli", QStringLiteral("Definisci Articoli"));
    mDefinisciAttrezzature = voce("mDefinisciAttrezzature", QStringLiteral("Definisci Attrezzature"));
    mDefinisciPacchetti = voce("mDefinisciPacchetti", QStringLiteral("Definisci Pacchetti"));

    Griglia = make<vm::ui::FlexGrid>(this, "Griglia", 120, MenuStruttura + 120, 10935, 8400);
    // With no fixed rows or columns, grid indexes are beach coordinates: row 0, column 0 is the
    // cell y = 0, x = 0.
    Griglia->setFixedRows(0);
    Griglia->setFixedCols(0);
    // The grid has no cells until DimensionaGriglia_Click() sizes it, which is one reason the
    // painting handlers test for zero rows and columns.
    Griglia->setRows(0);
    Griglia->setCols(0);
    Griglia->setAllowBigSelection(false);
    Griglia->setHighlight(vm::ui::FlexGrid::Highlight::Never); // the cells show their colours, selected or not
    // Lies 120 twips below the grid, which ends at 8520, and stays hidden except while a save
    // runs.
    ProgressBar = make<QProgressBar>(this, "ProgressBar", 120, MenuStruttura + 8640, 10935, 300);
    ProgressBar->hide();

    const int x = PannelloStruttura;
    FrameInserimento = make<QGroupBox>(this, "FrameInserimento", x, MenuStruttura + 120, 4215, 5700);
    FrameInserimento->setTitle(QStringLiteral("INSERIMENTO"));
    // Radio buttons with the same parent exclude each other, which strato() relies on when it
    // looks at Settori alone. Neither is checked here.
    Articoli = make<QRadioButton>(FrameInserimento, "Articoli", QStringLiteral("ARTICOLI"), 120, 300, 1900, 315);
    Settori = make<QRadioButton>(FrameInserimento, "Settori", QStringLiteral("SETTORI"), 2160, 300, 1900, 315);
    GrigliaSettori = make<vm::ui::FlexGrid>(FrameInserimento, "GrigliaSettori", 120, 720, 3975, 3300);
    GrigliaSettori->setFixedRows(0);
    GrigliaSettori->setFixedCols(0);
    // Starting sizes only; AggiornaGrigliaSettori_Click() sets both again for the layer shown.
    GrigliaSettori->setRows(1);
    GrigliaSettori->setCols(4);
    GrigliaSettori->setAllowBigSelection(false);
    GrigliaSettori->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    ColoreSettoreSelezionato = make<QFrame>(FrameInserimento, "ColoreSettoreSelezionato", 120, 4140, 600, 315);
    ColoreSettoreSelezionato->setFrameShape(QFrame::Box);
    // A plain child frame does not fill its own background from the palette unless told to.
    ColoreSettoreSelezionato->setAutoFillBackground(true);
    // More than a caption: pennelloScelto() takes an empty text here to mean that no brush is
    // picked.
    NomeSettoreSelezionato = label(FrameInserimento, "NomeSettoreSelezionato", QString(), 780, 4140, 2300, 315);
    CodiceSettore = label(FrameInserimento, "CodiceSettore", QString(), 3120, 4140, 975, 315);
    AnnullaSelezione = make<QPushButton>(FrameInserimento, "AnnullaSelezione", QStringLiteral("Annulla Selezione"), 120, 4620, 1900, 375);
    Command3 = make<QPushButton>(FrameInserimento, "Command3", QStringLiteral("Pulisci Griglia"), 2160, 4620, 1935, 375);

    LabelDimensioni = label(this, "LabelDimensioni", QStringLiteral("RIGHE / COLONNE"), x, MenuStruttura + 6000, 2400);
    Righe = make<QLineEdit>(this, "Righe", x, MenuStruttura + 6240, 600, 315);
    Righe->setAlignment(Qt::AlignCenter);
    Colonne = make<QLineEdit>(this, "Colonne", x + 660, MenuStruttura + 6240, 600, 315);
    Colonne->setAlignment(Qt::AlignCenter);
    Command22 = make<QPushButton>(this, "Command22", QStringLiteral("Ridimensiona"), x + 1320, MenuStruttura + 6240, 1335, 315);

    Aggiorna = make<QPushButton>(this, "Aggiorna", QStringLiteral("Aggiorna"), x, MenuStruttura + 7440, 2055, 480);
    Command15 = make<QPushButton>(this, "Command15", QStringLiteral("Cancella"), x + 2160, MenuStruttura + 7440, 2055, 480);
    Registra = make<QPushButton>(this, "Registra", QStringLiteral("Registra"), x, MenuStruttura + 8040, 2055, 480);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), x + 2160, MenuStruttura + 8040, 2055, 480);

    // Created here because connectControls() uses it straight afterwards; the form is its parent.
    m_tasti = new rooms::TastiCampi(this);
}

} // namespace vm::beach
