// The switchboard form's controls: the menu, the settings and the filters above, the list of the
// calls in the middle, the commands below.
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace vm::switchboard {

using ui::Twips;

namespace {

// Takes the y of the box beside it and centres the caption on it: a box is 315 high and a label
// 255, so (315 - 255) / 2 = 30. For a box at 960 the label runs from 990 to 1245. The parent owns
// the label, so no pointer is kept.
void etichettaCentralino(QWidget *parent, const QString &testo, int x, int y, int larghezza)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(x, y + 30, larghezza, 255));
}

} // namespace

// Makes the controls and fills the member pointers; each control belongs to its Qt parent, so the
// class deletes none of them. No signal is connected here: the constructor does that afterwards,
// and Form_Load brings in the stored values. Positions inside a group box count from the group's
// corner, not from the window's.
void F_ImportazioneCentralinoTelefonico::build()
{
    setObjectName(QStringLiteral("F_ImportazioneCentralinoTelefonico"));
    setWindowTitle(QStringLiteral("Gestione Centralino Telefonico"));
    setFixedSize(Twips::size(15600, 10100));
    // A control named as designed, placed in twips; a box is 315 high.
    const auto posa = [](auto *w, const char *nome, int x, int y, int larghezza, int altezza = 315) {
        // Returns the pointer with its own type, so one expression can create, place and assign a
        // control without a cast.
        w->setObjectName(QString::fromLatin1(nome));
        w->setGeometry(Twips::rect(x, y, larghezza, altezza));
        return w;
    };
    menuBar = new QMenuBar(this);
    menuBar->setGeometry(Twips::rect(0, 0, 15600, 300));
    mTabellaCorrispondenze = menuBar->addAction(QStringLiteral("Tabella corrispondenza camere"));
    mTabellaCorrispondenze->setObjectName(QStringLiteral("mTabellaCorrispondenze"));

    auto *impostazioni = new QGroupBox(QStringLiteral("CENTRALINO"), this);
    // The two groups share top and height and leave 120 at each side and between them: this one
    // ends at 120 + 6800 = 6920, the next starts at 7040 and ends at 15480, in a window 15600
    // wide.
    impostazioni->setGeometry(Twips::rect(120, 360, 6800, 1760));
    AbilitaGestioneCentralinoTelefonico =
        posa(new QCheckBox(impostazioni), "AbilitaGestioneCentralinoTelefonico", 120, 250, 4500, 285);
    AbilitaGestioneCentralinoTelefonico->setText(QStringLiteral("Abilita Gestione Centralino Telefonico"));
    Centralino = posa(new QComboBox(impostazioni), "Centralino", 120, 580, 3400);
    // Editable so that setEditText can show a stored model that is not in the list;
    // SalvaDatiCentralino reads the same text back with currentText().
    Centralino->setEditable(true);
    Centralino->lineEdit()->setReadOnly(true); // what is typed is dropped: the model comes from the list
    Centralino->addItem(QString::fromLatin1(ModelloCentralino));
    // The first item added to an empty combo box becomes the current one; clearing the text keeps
    // a model nobody chose from being shown, and saved, when no settings are loaded.
    Centralino->setEditText(QString());
    // Hidden but still in use: mostraDatiCentralino puts the stored cost here and
    // SalvaDatiCentralino reads it back, so the value survives a save. Without the box that round
    // trip would break.
    CostoAScattoCentralino = posa(new QLineEdit(impostazioni), "CostoAScattoCentralino", 1700, 1140, 900);
    CostoAScattoCentralino->hide();
    etichettaCentralino(impostazioni, QStringLiteral("Costo al minuto:"), 120, 960, 1550);
    CostoAlMinutoCentralino = posa(new QLineEdit(impostazioni), "CostoAlMinutoCentralino", 1700, 960, 900);
    CostoAlMinutoCentralino->setAlignment(Qt::AlignRight);
    etichettaCentralino(impostazioni, QStringLiteral("€"), 2650, 960, 200);
    etichettaCentralino(impostazioni, QStringLiteral("Aggiorna ogni:"), 3000, 960, 1400);
    SecondiAggiornamentoCentralino = posa(new QLineEdit(impostazioni), "SecondiAggiornamentoCentralino", 4400, 960, 700);
    SecondiAggiornamentoCentralino->setAlignment(Qt::AlignRight);
    SecondiAggiornamentoCentralino->setText(QStringLiteral("60")); // until a settings row says otherwise
    etichettaCentralino(impostazioni, QStringLiteral("Sec."), 5150, 960, 500);
    UtilizzaTabelladiCorrispondenzaCamere =
        posa(new QCheckBox(impostazioni), "UtilizzaTabelladiCorrispondenzaCamere", 120, 1360, 4500, 285);
    UtilizzaTabelladiCorrispondenzaCamere->setText(QStringLiteral("Utilizza tabella di corrispondenza camere"));

    auto *selezione = new QGroupBox(QStringLiteral("COMANDI DI SELEZIONE"), this);
    selezione->setGeometry(Twips::rect(7040, 360, 8440, 1760));
    etichettaCentralino(selezione, QStringLiteral("Dal:"), 120, 300, 450);
    Dal = posa(new QLineEdit(selezione), "Dal", 570, 300, 1250);
    etichettaCentralino(selezione, QStringLiteral("al:"), 1920, 300, 350);
    Al = posa(new QLineEdit(selezione), "Al", 2270, 300, 1250);
    etichettaCentralino(selezione, QStringLiteral("N° Cam.:"), 3650, 300, 850);
    NroCamera = posa(new QLineEdit(selezione), "NroCamera", 4500, 300, 900);
    Command8 = posa(new QPushButton(selezione), "Command8", 5550, 240, 1100, 420);
    Command8->setText(QStringLiteral("Cerca"));
    Command8->setToolTip(QStringLiteral("CERCA"));
    Command9 = posa(new QPushButton(selezione), "Command9", 6750, 240, 450, 420);
    Command9->setText(QStringLiteral("C"));
    Command9->setToolTip(QStringLiteral("CANCELLA PARAMETRI DI RICERCA"));
    // The three options exclude one another because they share a parent, which is Qt's default for
    // radio buttons. Form_Load and Opzione_MouseUp count on it, so an option moved to another
    // parent would break both.
    Tutti = posa(new QRadioButton(selezione), "Tutti", 120, 1200, 1750, 285);
    Tutti->setText(QStringLiteral("MOSTRA TUTTI"));
    SoloAddebitati = posa(new QRadioButton(selezione), "SoloAddebitati", 1950, 1200, 2900, 285);
    SoloAddebitati->setText(QStringLiteral("MOSTRA SOLO ADDEBITATI"));
    SoloNonAddebitati = posa(new QRadioButton(selezione), "SoloNonAddebitati", 4950, 1200, 3380, 285);
    SoloNonAddebitati->setText(QStringLiteral("MOSTRA SOLO NON ADDEBITATI"));

    auto *titolo = new QLabel(QStringLiteral("MOVIMENTI TELEFONICI IMPORTATI"), this);
    titolo->setGeometry(Twips::rect(120, 2200, 5000, 255));
    auto *suggerimento = new QLabel(QStringLiteral("Doppio click sul movimento per aprire la prenotazione addebitata"), this);
    suggerimento->setGeometry(Twips::rect(8000, 2200, 7480, 255));
    suggerimento->setAlignment(Qt::AlignRight);
    RigheArt = posa(new ui::FlexGrid(this), "RigheArt", 120, 2500, 15360, 6480);
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);
    // Never shown, so their place does not matter: they hold the keys of the picked call and of
    // its booking as text, set by RigheArt_Click and emptied by PulisciCampi.
    Indice = posa(new QLineEdit(this), "Indice", 0, 0, 600);
    IndicePrenotazioneAssociata = posa(new QLineEdit(this), "IndicePrenotazioneAssociata", 0, 0, 600);
    Indice->hide();
    IndicePrenotazioneAssociata->hide();

    const struct {
        // The address of the member pointer, not its value, which is still null here: the loop
        // below writes the new button through it.
        QPushButton **pulsante;
        const char *nome;
        const char *testo;
        const char *suggerimento;
        int x, larghezza;
    } comandi[] = {
        {&Command15, "Command15", "Cancella Movimento", "CANCELLAZIONE MOVIMENTO SELEZIONATO", 120, 2000},
        {&Command7, "Command7", "Cancella Movimenti Visualizzati", "", 2220, 3000},
        {&Command2, "Command2", "Importa Movimenti da Centralino", "IMPORTA DATI DA CENTRALINO", 5320, 3000},
        {&Command1, "Command1", "Stampa Visualizzati", "", 8420, 2000},
        {&Command6, "Command6", "S", "SELEZIONA STAMPANTE PREDEFINITA", 10470, 450},
        {&Fine, "Fine", "Esci", "", 13780, 1700},
    };
    // All share top and height; x and width come from the table. The first ends at 120 + 2000 =
    // 2120 and the second starts at 2220, while Fine ends at 13780 + 1700 = 15480, level with the
    // grid's right edge. Captions and tips are read as Latin-1, which suits the plain ASCII in the
    // table; an accented letter in this UTF-8 source would come out wrong.
    for (const auto &c : comandi) {
        *c.pulsante = posa(new QPushButton(this), c.nome, c.x, 9150, c.larghezza, 495);
        (*c.pulsante)->setText(QString::fromLatin1(c.testo));
        (*c.pulsante)->setToolTip(QString::fromLatin1(c.suggerimento));
    }
    // Fits the gap between Command6, which ends at 10920, and Fine, which starts at 13780.
    StampaPdf = posa(new QGroupBox(this), "StampaPdf", 11050, 9050, 1300, 660);
    StampaPdf->setTitle(QStringLiteral("PDF"));
    AbilitaStampaPdf = posa(new QCheckBox(StampaPdf), "AbilitaStampaPdf", 100, 300, 300, 255);
    // The check box has no caption of its own; this button stands in for one, and Picture1_Click
    // flips the box.
    Picture1 = posa(new QPushButton(StampaPdf), "Picture1", 450, 250, 750, 330);
    Picture1->setText(QStringLiteral("PDF"));
    Picture1->setFlat(true);
    // Hidden until Form_Load finds a PDF printer.
    StampaPdf->hide();
}

} // namespace vm::switchboard
