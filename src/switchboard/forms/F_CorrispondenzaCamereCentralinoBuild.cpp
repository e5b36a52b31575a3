// The pairing form's controls: the entry boxes and the list in the upper frame, the commands below.
#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::switchboard {

using ui::Twips;

// Called once, from the constructor, before signals are connected. Each control gets a Qt parent,
// which deletes it, so the member pointers do not own what they point to.
void F_CorrispondenzaCamereCentralino::build()
{
    setObjectName(QStringLiteral("F_CorrispondenzaCamereCentralino"));
    setWindowTitle(QStringLiteral("Corrispondenza Camere Centralino"));
    setFixedSize(Twips::size(5300, 6900));
    // Positions are in twips and relative to the parent: NroCamera at 120 inside a frame at 60
    // stands 180 from the form's left edge.
    const auto posa = [](QWidget *w, const char *nome, int x, int y, int larghezza, int altezza) {
        w->setObjectName(QString::fromLatin1(nome));
        w->setGeometry(Twips::rect(x, y, larghezza, altezza));
    };

    auto *elenco = new QGroupBox(QStringLiteral("CORRISPONDENZA CAMERE"), this);
    elenco->setGeometry(Twips::rect(60, 60, 5180, 5700));
    NroCamera = new QComboBox(elenco);
    NroCamera->setEditable(true); // typed: it offers no list
    posa(NroCamera, "NroCamera", 120, 300, 1485, 315);
    NroCamera->setToolTip(QStringLiteral("N° Camera"));
    CorrispondenzaCentralino = new QLineEdit(elenco);
    posa(CorrispondenzaCentralino, "CorrispondenzaCentralino", 1625, 300, 1815, 315);
    CorrispondenzaCentralino->setToolTip(QStringLiteral("Corrisp. Centralino"));
    Command2 = new QPushButton(QStringLiteral("Salva"), elenco);
    posa(Command2, "Command2", 3520, 270, 820, 375);
    Command2->setToolTip(QStringLiteral("SALVA CORRISPONDENZA"));
    Command3 = new QPushButton(QStringLiteral("X"), elenco);
    posa(Command3, "Command3", 4400, 270, 660, 375);
    Command3->setToolTip(QStringLiteral("CANCELLA CORRISPONDENZA SELEZIONATA"));
    RigheArt = new ui::FlexGrid(elenco);
    posa(RigheArt, "RigheArt", 120, 720, 4940, 4860);
    // A click on either visible column selects the whole pairing.
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);
    // Never shown: it carries the index of the picked pairing from the list to the save and the
    // deletion, so its place and size do not matter.
    Indice = new QLineEdit(this);
    posa(Indice, "Indice", 0, 0, 600, 315);
    Indice->hide();

    auto *comandi = new QGroupBox(this);
    // The upper frame ends at 60 + 5700 = 5760, which leaves a gap of 60 above this one; a change
    // of height there has to move this frame and the form's fixed size too.
    comandi->setGeometry(Twips::rect(60, 5820, 5180, 960));
    Command4 = new QPushButton(QStringLiteral("Crea automaticamente camere"), comandi);
    posa(Command4, "Command4", 120, 270, 3400, 495);
    Fine = new QPushButton(QStringLiteral("Esci"), comandi);
    posa(Fine, "Fine", 3640, 270, 1420, 495);
}

} // namespace vm::switchboard
