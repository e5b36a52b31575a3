// The hall types window's controls, as designed.
#include "halls/forms/F_TipologiaSale.h"

#include "rooms/forms/ElencoTipologie.h"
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

// The control pointers have no initial value, so nothing may use them before this has run.
// Positions and sizes are in twips, relative to the parent given: the window or one of its two
// frames.
void F_TipologiaSale::build()
{
    setObjectName(QStringLiteral("F_TipologiaSale"));
    setWindowTitle(QStringLiteral("Tipologia Sale"));
    setFixedSize(Twips::size(10215, 5040));

    Frame1 = make<QGroupBox>(this, "Frame1", 60, 0, 10095, 4035);
    CodiceTipologia = make<QLineEdit>(Frame1, "CodiceTipologia", 120, 210, 1095, 345);
    CodiceTipologia->setMaxLength(50);
    NroPersone = make<QLineEdit>(Frame1, "NroPersone", 1230, 210, 435, 345);
    NroPersone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NomeTipologia = make<QLineEdit>(Frame1, "NomeTipologia", 1680, 210, 3105, 345);
    NomeTipologia->setMaxLength(250);
    // Shares its right edge with the name box: 3960 + 825 and 1680 + 3105 both give 4785. It
    // therefore stays hidden until Form_Load has shortened the name box, which happens only in
    // multi-company mode.
    CodiceAzienda = make<QComboBox>(Frame1, "CodiceAzienda", 3960, 210, 825, 345);
    CodiceAzienda->setEditable(true);
    CodiceAzienda->hide();
    SelezionaColore = make<QPushButton>(Frame1, "SelezionaColore", QStringLiteral("..."), 4800, 210, 375, 345);
    Colore = make<QFrame>(Frame1, "Colore", 5190, 210, 735, 345);
    Colore->setFrameShape(QFrame::Box);
    // A plain frame does not paint its own background without this, and a colour set in its
    // palette would not show.
    Colore->setAutoFillBackground(true);
    Command2 = make<QPushButton>(Frame1, "Command2", QStringLiteral("✔"), 5940, 210, 405, 345);
    Command2->setToolTip(QStringLiteral("INSERISCI TIPOLOGIA"));

    RigheArt = make<vm::ui::FlexGrid>(Frame1, "RigheArt", 120, 600, 6225, 3285);
    rooms::ElencoTipologie::prepara(*RigheArt);

    LabelNote = label(Frame1, "LabelNote", QStringLiteral("NOTE TIPOLOGIA"), 6360, 300, 3615);
    Note = make<QPlainTextEdit>(Frame1, "Note", 6360, 570, 3615, 3285);
    Note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Works on a copy of the palette and changes only the base colour, so the text and selection
    // colours stay those of the program.
    QPalette giallo = Note->palette();
    giallo.setColor(QPalette::Base, QColor(255, 255, 192)); // light yellow
    Note->setPalette(giallo);

    // Never shown: it carries the index of the row in the boxes as text, empty for a new type.
    Indice = make<QLineEdit>(this, "Indice", 0, 0, 300, 315);
    Indice->hide();

    Frame2 = make<QGroupBox>(this, "Frame2", 60, 4080, 10095, 855);
    Nuovo = make<QPushButton>(Frame2, "Nuovo", QStringLiteral("Nuovo"), 7110, 240, 975, 495);
    Command15 = make<QPushButton>(Frame2, "Command15", QStringLiteral("Cancella"), 8070, 240, 975, 495);
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 9030, 240, 975, 495);

    // Owned by the window and deleted with it. connectKeys needs it, so it is made here with the
    // controls.
    m_tasti = new rooms::TastiCampi(this);
}

} // namespace vm::halls
