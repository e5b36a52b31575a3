// The contacts list's controls, as designed: search panel, list, print and exit panel.
#include "guests/forms/F_ElencoAnagrafiche.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/ControlliModulo.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::guests {

using ui::Twips;

namespace {

using controlli::crea;

// `y` is that of the box beside the label. The label starts 30 twips lower and is 255 high, which
// centres it on a box of 315: for a box at 330 it runs from 360 to 615, and the box ends at 645.
void etichetta(QWidget *parent, const QString &testo, int x, int y, int larghezza)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(x, y + 30, larghezza, 255));
}

} // namespace

// Only makes and places the controls; the constructor connects them afterwards. Positions are
// relative to the parent passed: Provincia, at 520, 330 in a frame placed at 120, 60, lies at 640,
// 390 of the form.
void F_ElencoAnagrafiche::build()
{
    setObjectName(QStringLiteral("F_ElencoAnagrafiche"));
    setWindowTitle(QStringLiteral("Elenco Contatti"));
    setFixedSize(Twips::size(15400, 9000));

    auto *ricerca = new QGroupBox(QStringLiteral("PARAMETRI DI RICERCA"), this);
    ricerca->setGeometry(Twips::rect(120, 60, 15160, 780));
    etichetta(ricerca, QStringLiteral("Pr.:"), 120, 330, 400);
    Provincia = crea<QComboBox>(ricerca, "Provincia", 520, 330, 900);
    etichetta(ricerca, QStringLiteral("Comune:"), 1560, 330, 800);
    Comune = crea<QComboBox>(ricerca, "Comune", 2360, 330, 3400);
    for (QComboBox *box : {Provincia, Comune})
        CampiModulo::preparaCombo(box);
    etichetta(ricerca, QStringLiteral("Ordinamento:"), 5900, 330, 1200);
    Ordinamento = crea<QComboBox>(ricerca, "Ordinamento", 7100, 330, 2200);
    // The entries come before the index, which an empty box would not accept. Form_Load then
    // replaces it with the saved order.
    Ordinamento->addItems(ElencoContatti::testiOrdine());
    Ordinamento->setCurrentIndex(1);
    // Both order buttons must keep the same parent: Qt makes radio buttons exclusive among
    // siblings, and Form_Load and filtro() count on it.
    Crescente = crea<QRadioButton>(ricerca, "Crescente", 9450, 345, 1350, 285);
    Crescente->setText(QStringLiteral("Crescente"));
    Decrescente = crea<QRadioButton>(ricerca, "Decrescente", 10850, 345, 1500, 285);
    Decrescente->setText(QStringLiteral("Decrescente"));
    Command2 = crea<QPushButton>(ricerca, "Command2", 12500, 300, 1600, 380);
    Command2->setText(QStringLiteral("Cerca"));
    Command3 = crea<QPushButton>(ricerca, "Command3", 14200, 300, 700, 380);
    Command3->setText(QStringLiteral("C"));

    auto *elenco = new QGroupBox(QStringLiteral("ELENCO ANAGRAFICHE"), this);
    elenco->setGeometry(Twips::rect(120, 900, 15160, 7200));
    RigheArt = crea<ui::FlexGrid>(elenco, "RigheArt", 120, 280, 14920, 6800);
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    // Never shown: it carries the key of the row clicked from RigheArt_Click to RigheArt_DblClick.
    Indice = crea<QLineEdit>(elenco, "Indice", 0, 0, 100);
    Indice->hide();

    Command1 = crea<QPushButton>(this, "Command1", 120, 8250, 2400, 480);
    Command1->setText(QStringLiteral("Stampa Visualizzati"));
    Command6 = crea<QPushButton>(this, "Command6", 2580, 8250, 450, 480);
    Command6->setText(QStringLiteral("S"));
    StampaPdf = crea<QGroupBox>(this, "StampaPdf", 3150, 8160, 1300, 600);
    StampaPdf->setTitle(QStringLiteral("PDF"));
    AbilitaStampaPdf = crea<QCheckBox>(StampaPdf, "AbilitaStampaPdf", 100, 280, 300, 255);
    Picture1 = crea<QPushButton>(StampaPdf, "Picture1", 450, 230, 750, 330);
    Picture1->setText(QStringLiteral("PDF"));
    Picture1->setFlat(true);
    // Hidden, with the tick and the button inside it, until Form_Load finds a PDF printer.
    StampaPdf->hide();
    etichetta(this, QStringLiteral("Nro Anagrafiche:"), 9600, 8330, 1600);
    Totale = crea<QLabel>(this, "Totale", 11250, 8360, 1200, 255);
    Fine = crea<QPushButton>(this, "Fine", 13680, 8250, 1600, 480);
    Fine->setText(QStringLiteral("Esci"));
}

} // namespace vm::guests
