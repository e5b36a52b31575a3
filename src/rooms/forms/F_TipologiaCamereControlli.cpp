// The room types window's controls, as designed.
#include "rooms/forms/F_TipologiaCamere.h"

#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::rooms {

using vm::ui::Twips;

using controls::label;
using controls::make;

// The header gives the control pointers no starting value, so this must run before any other
// method touches them. The name given to each control is also its object name, which
// controls::focusTo searches for: renaming one here can break the focus after a refused save.
void F_TipologiaCamere::build()
{
    setObjectName(QStringLiteral("F_TipologiaCamere"));
    setWindowTitle(QStringLiteral("Tipologia Camere"));
    setFixedSize(Twips::size(6900, 6060));

    Label1 = label(this, "Label1", QStringLiteral("Codice"), 120, 120, 1335);
    Label2 = label(this, "Label2", QStringLiteral("Per."), 1475, 120, 600);
    Label3 = label(this, "Label3", QStringLiteral("Nome Tipologia"), 2095, 120, 3000);
    Label4 = label(this, "Label4", QStringLiteral("Colore"), 5410, 120, 900);

    CodiceTipologia = make<QLineEdit>(this, "CodiceTipologia", 120, 360, 1335, 315);
    CodiceTipologia->setMaxLength(50);
    NroPersone = make<QLineEdit>(this, "NroPersone", 1475, 360, 600, 315);
    NroPersone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NroPersone->setMaxLength(10);
    NomeTipologia = make<QLineEdit>(this, "NomeTipologia", 2095, 360, 3000, 315);
    NomeTipologia->setMaxLength(250);
    // The button starts where the name box ends, 2095 + 3000 = 5095; DimensionaGriglia adds its
    // width to the name column.
    Command2 = make<QPushButton>(this, "Command2", 5095, 360, 315, 315);
    Command2->setText(QStringLiteral("✔"));
    Command2->setToolTip(QStringLiteral("Salva"));
    Colore = make<QFrame>(this, "Colore", 5410, 360, 900, 315);
    Colore->setFrameShape(QFrame::Box);
    // Without this a plain frame would not paint its palette's background, and the swatch would
    // show no colour.
    Colore->setAutoFillBackground(true);
    SelezionaColore = make<QPushButton>(this, "SelezionaColore", 6330, 360, 315, 315);
    SelezionaColore->setText(QStringLiteral("..."));

    RigheArt = make<vm::ui::FlexGrid>(this, "RigheArt", 120, 720, 6540, 3300);
    // Six columns, 0 to 5, which Aggiorna and DimensionaGriglia address by number.
    ElencoTipologie::prepara(*RigheArt, 6);

    LabelNote = label(this, "LabelNote", QStringLiteral("NOTE TIPOLOGIA"), 120, 4140, 3000);
    Note = make<QPlainTextEdit>(this, "Note", 120, 4380, 6540, 960);
    Note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The palette is copied, changed and set back, so its other colours stay; Base is what the
    // text area is painted with.
    QPalette giallo = Note->palette();
    giallo.setColor(QPalette::Base, QColor(255, 255, 242)); // 0xF2FFFF
    Note->setPalette(giallo);

    // Never shown: it keeps the key of the type picked, and is empty for a new one.
    Indice = make<QLineEdit>(this, "Indice", 0, 0, 300, 315);
    Indice->hide();

    Nuovo = make<QPushButton>(this, "Nuovo", 120, 5460, 1200, 435);
    Nuovo->setText(QStringLiteral("Nuovo"));
    Command15 = make<QPushButton>(this, "Command15", 1440, 5460, 1200, 435);
    Command15->setText(QStringLiteral("Cancella"));
    Fine = make<QPushButton>(this, "Fine", 5460, 5460, 1200, 435);
    Fine->setText(QStringLiteral("Esci"));

    // Needed by connectKeys, which the constructor calls right after this; the form owns it as its
    // parent.
    m_tasti = new TastiCampi(this);
}

} // namespace vm::rooms
