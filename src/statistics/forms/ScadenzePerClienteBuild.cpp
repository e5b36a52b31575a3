// The customer totals window's controls, as designed.
#include "statistics/forms/ScadenzePerCliente.h"

#include "statistics/forms/ControlliStatistiche.h"

#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::statistics {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

// Makes the controls and stores them in the public members. Those pointers have no initial value
// in the header, so nothing may use them before this has run. The four numbers of a control are
// left, top, width and height, counted from its parent, so a button inside a group box starts
// again from that box's corner.
void ScadenzePerCliente::build()
{
    setObjectName(QStringLiteral("ScadenzePerCliente"));
    setWindowTitle(QStringLiteral("Totali Cliente"));
    // Sizes are in twips, 1440 to the inch: 15360 by 9180 is about 10.67 by 6.38 inches, or 1024
    // by 612 pixels at 96 dpi. The positions below are absolute, with no layout to move them,
    // hence the fixed size.
    setFixedSize(Twips::size(15360, 9180));

    label(this, "Label1", QStringLiteral("Anno:"), 120, 150, 600);
    AnnoRiferimento = make<QComboBox>(this, "AnnoRiferimento", 720, 120, 1080, 315);
    // Editable because a year outside the list may be typed, and because the handlers empty the
    // box with setEditText, which needs an editable combo box. NoInsert keeps a typed text from
    // becoming a new item on Enter.
    AnnoRiferimento->setEditable(true);
    AnnoRiferimento->setInsertPolicy(QComboBox::NoInsert);
    label(this, "Label2", QStringLiteral("da Data Doc.:"), 1980, 150, 1260);
    daDataDoc = make<QLineEdit>(this, "daDataDoc", 3240, 120, 1200, 315);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("c"), 4440, 120, 315, 315);
    label(this, "Label3", QStringLiteral("a Data Doc.:"), 4920, 150, 1200);
    aDataDoc = make<QLineEdit>(this, "aDataDoc", 6120, 120, 1200, 315);
    Command7 = make<QPushButton>(this, "Command7", QStringLiteral("c"), 7320, 120, 315, 315);
    label(this, "Label4", QStringLiteral("Limite Minimo Importo:"), 7800, 150, 2160);
    ImportoMinimo = make<QLineEdit>(this, "ImportoMinimo", 9960, 120, 1200, 315);
    ImportoMinimo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    FrameDocumenti = make<QGroupBox>(this, "FrameDocumenti", 120, 540, 6360, 540);
    OTutti = make<QRadioButton>(FrameDocumenti, "OTutti", QStringLiteral("Tutti i Documenti"), 120, 180, 2100, 285);
    ORicevutaFiscale = make<QRadioButton>(FrameDocumenti, "ORicevutaFiscale", QStringLiteral("Ricevute Fiscali"), 2280, 180, 2000, 285);
    OFatture = make<QRadioButton>(FrameDocumenti, "OFatture", QStringLiteral("Fatture"), 4380, 180, 1800, 285);
    // Radio buttons exclude each other within one parent, so the two group boxes keep the choice
    // of documents and the choice of order independent. Each set needs its own starting choice.
    OTutti->setChecked(true);
    FrameOrdine = make<QGroupBox>(this, "FrameOrdine", 6600, 540, 4380, 540);
    OrdinaPerCliente = make<QRadioButton>(FrameOrdine, "OrdinaPerCliente", QStringLiteral("Ordina per Cliente"), 120, 180, 2040, 285);
    OrdinaPerTotale = make<QRadioButton>(FrameOrdine, "OrdinaPerTotale", QStringLiteral("Ordina per Importi"), 2220, 180, 2040, 285);
    OrdinaPerCliente->setChecked(true);

    FMultiAzienda = make<QGroupBox>(this, "FMultiAzienda", 11340, 60, 3900, 1020);
    FMultiAzienda->setTitle(QStringLiteral("Selezione Azienda"));
    label(FMultiAzienda, "Label5", QStringLiteral(" Azienda"), 120, 300, 900);
    CodiceAzienda = make<QComboBox>(FMultiAzienda, "CodiceAzienda", 120, 540, 3000, 315);
    // Has to come before the next line: a combo box that is not editable has no line edit, and
    // lineEdit() would return null.
    CodiceAzienda->setEditable(true);
    CodiceAzienda->lineEdit()->setReadOnly(true); // chosen from the list only
    CAzienda = make<QPushButton>(FMultiAzienda, "CAzienda", QStringLiteral("C"), 3240, 540, 495, 315);

    Label32 = label(this, "Label32", QStringLiteral("Totale Fatture / Ricevute Fiscali"), 120, 1200, 8000, 285);
    QFont grassetto = Label32->font();
    grassetto.setBold(true);
    Label32->setFont(grassetto);
    RigheArt = make<vm::ui::FlexGrid>(this, "RigheArt", 120, 1500, 15120, 6900);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
    // Six columns are the layout without documents; StampaTotaliCliente::righe takes a grid with
    // more than six as the one with details. The single row is the fixed title row, so the list
    // starts empty.
    RigheArt->setCols(6);
    RigheArt->setRows(1);
    RigheArt->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    RigheArt->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);

    MostraDettagli = make<QPushButton>(this, "MostraDettagli", QStringLiteral("Dettagli"), 120, 8580, 1920, 435);
    // Picture1 and AbilitaStampaPdf are not made here like the others: they are handed to this
    // call along with the frame's position.
    StampaPdf = controlli::cornicePdf(this, 8820, 8460, Picture1, AbilitaStampaPdf);
    Stampa = make<QPushButton>(this, "Stampa", QStringLiteral("Stampa"), 10440, 8580, 1440, 435);
    Command11 = make<QPushButton>(this, "Command11", QStringLiteral("S"), 11940, 8580, 435, 435);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Esci"), 14040, 8580, 1200, 435);
}

} // namespace vm::statistics
