// The room plan editor's controls, as designed.
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vm::rooms {

using controls::label;
using controls::make;
using vm::ui::Twips;

namespace {

// The column is 4215 twips wide: 11280 + 4215 = 15495, which leaves 120 of the form's 15615 as the
// right margin.
constexpr int Pannello = 11280; // left edge of the column of commands beside the grid

} // namespace

// Places the controls at fixed positions, which is why the form has a fixed size. It must run
// before connectControls, which uses these pointers and m_tasti straight away.
void F_ConfiguraGriglia::build()
{
    setObjectName(QStringLiteral("F_ConfiguraGriglia"));
    setWindowTitle(QStringLiteral("Configurazione Camere"));
    setFixedSize(Twips::size(15615, 9120));

    // Starts 10815 twips wide; the first DimensionaGriglia_Click widens it to 10935, the width of
    // the progress bar below, and keeps this height.
    Griglia = make<vm::ui::FlexGrid>(this, "Griglia", 120, 120, m_larghezzaGriglia, 8400);
    // With no title row or column, row 0 and column 0 are cells of the plan, so a CellaPianta's y
    // and x index the grid directly.
    Griglia->setFixedRows(0);
    Griglia->setFixedCols(0);
    Griglia->setAllowBigSelection(false);
    Griglia->setHighlight(vm::ui::FlexGrid::Highlight::Never); // the cells show their types' colours, selected or not
    ProgressBar = make<QProgressBar>(this, "ProgressBar", 120, 8640, 10935, 300);
    // Shown only while Registra_Click writes the floor, when the grid is hidden; its range is the
    // number of grid rows.
    ProgressBar->hide();

    const int x = Pannello;
    LabelPiano = label(this, "LabelPiano", QStringLiteral("PIANO"), x, 120, 1860);
    PianoMeno = make<QPushButton>(this, "PianoMeno", QStringLiteral("◀"), x, 360, 450, 450);
    NroPiano = make<QLineEdit>(this, "NroPiano", x + 480, 360, 900, 450);
    NroPiano->setAlignment(Qt::AlignCenter);
    PianoPiu = make<QPushButton>(this, "PianoPiu", QStringLiteral("▶"), x + 1410, 360, 450, 450);
    Aggiorna = make<QPushButton>(this, "Aggiorna", QStringLiteral("Aggiorna"), x + 2040, 360, 2175, 450);

    LabelNCamere = label(this, "LabelNCamere", QStringLiteral("N° CAMERE"), x, 960, 1400);
    NCamere = make<QLineEdit>(this, "NCamere", x, 1200, 900, 315);
    // A result, not an input: CaricaNroCamere writes the count of the whole plan here, not that of
    // the floor shown.
    NCamere->setReadOnly(true);
    NCamere->setAlignment(Qt::AlignCenter);
    LabelDimensioni = label(this, "LabelDimensioni", QStringLiteral("RIGHE / COLONNE"), x + 1560, 960, 2400);
    Righe = make<QLineEdit>(this, "Righe", x + 1560, 1200, 600, 315);
    Righe->setAlignment(Qt::AlignCenter);
    Colonne = make<QLineEdit>(this, "Colonne", x + 2220, 1200, 600, 315);
    Colonne->setAlignment(Qt::AlignCenter);
    Command22 = make<QPushButton>(this, "Command22", QStringLiteral("Ridimensiona"), x + 2880, 1200, 1335, 315);

    // Called at this point because Qt's default Tab order follows creation order: the brushes come
    // after the size boxes and before the commands at the bottom.
    buildBrushes();

    Registra = make<QPushButton>(this, "Registra", QStringLiteral("Registra"), x, 8040, 1335, 480);
    Command15 = make<QPushButton>(this, "Command15", QStringLiteral("Cancella"), x + 1440, 8040, 1335, 480);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), x + 2880, 8040, 1335, 480);

    m_tasti = new TastiCampi(this);
}

void F_ConfiguraGriglia::buildBrushes()
{
    FrameTipologie = make<QGroupBox>(this, "FrameTipologie", Pannello, 1680, 4215, 4380);
    FrameTipologie->setTitle(QStringLiteral("ASSEGNAZIONE  TIPOLOGIA «» CAMERA"));
    GrigliaTipologie = make<vm::ui::FlexGrid>(FrameTipologie, "GrigliaTipologie", 120, 300, 3975, 2400);
    GrigliaTipologie->setFixedRows(0);
    GrigliaTipologie->setFixedCols(0);
    // AggiornaGrigliaTipologie_Click writes to columns 0 to 2 but sets only the number of rows, so
    // the three columns have to exist from here on.
    GrigliaTipologie->setCols(3);
    GrigliaTipologie->setRows(1);
    GrigliaTipologie->setAllowBigSelection(false);
    GrigliaTipologie->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    LabelTipologiaSelezionata =
        label(FrameTipologie, "LabelTipologiaSelezionata", QStringLiteral("TIPOLOGIA  SELEZIONATA"), 120, 2790, 3000);
    ColoreTipologiaSelezionata = make<QFrame>(FrameTipologie, "ColoreTipologiaSelezionata", 120, 3030, 600, 315);
    ColoreTipologiaSelezionata->setFrameShape(QFrame::Box);
    // A child widget paints its palette's background only with this on; without it the swatch
    // could show just its border.
    ColoreTipologiaSelezionata->setAutoFillBackground(true);
    NomeTipologiaSelezionata = label(FrameTipologie, "NomeTipologiaSelezionata", QStringLiteral("Tipologia"), 780, 3030, 3315, 315);
    Command1 = make<QPushButton>(FrameTipologie, "Command1", QStringLiteral("Rimuovi Tipologia da Griglia"), 120, 3450, 2700, 375);
    AnnullaSelezione = make<QPushButton>(FrameTipologie, "AnnullaSelezione", QStringLiteral("Annulla"), 2880, 3450, 1215, 375);
    Command2 = make<QPushButton>(FrameTipologie, "Command2", QStringLiteral("Definisci Tipologia Camere ..."), 120, 3885, 3975, 375);

    // Form_Activate shows this box only in multi-company mode.
    F_MultiAzienda = make<QGroupBox>(this, "F_MultiAzienda", Pannello, 6120, 4215, 1740);
    F_MultiAzienda->setTitle(QStringLiteral("ASSEGNAZIONE  CAMERA «» AZIENDA"));
    LabelDCA = label(F_MultiAzienda, "LabelDCA", QStringLiteral("Codice Azienda:"), 120, 330, 1400);
    CodiceAzienda = make<QComboBox>(F_MultiAzienda, "CodiceAzienda", 1560, 300, 2535, 315);
    CodiceAzienda->setEditable(true);
    CodiceAzienda->setInsertPolicy(QComboBox::NoInsert);
    // lineEdit() is null until setEditable(true) has run, so the order matters. The combo is
    // editable at all so that setEditText can hold a text missing from the list and
    // editTextChanged is emitted.
    CodiceAzienda->lineEdit()->setReadOnly(true); // a company is picked from the list
    Command4 = make<QPushButton>(F_MultiAzienda, "Command4", QStringLiteral("Rimuovi Codice Azienda da Griglia"), 120, 750, 2700, 375);
    Command3 = make<QPushButton>(F_MultiAzienda, "Command3", QStringLiteral("Annulla"), 2880, 750, 1215, 375);
    CaricaGestioneMultiAzienda = make<QPushButton>(F_MultiAzienda, "CaricaGestioneMultiAzienda",
                                                   QStringLiteral("Configurazione Multi Azienda ..."), 120, 1200, 3975, 375);
}

} // namespace vm::rooms
