// The police export form's controls, as designed: the period and the list options on top, the
// company frame, the list, the export folder and the commands below.
#include "authorities/forms/F_InvioTelematico.h"

#include "ui/FlexGrid.h"
#include "authorities/forms/ControlliModulo.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace vm::authorities {

using ui::Twips;

using namespace ControlliModulo;

// Creates the controls and sets their places; the signals are connected by the constructor and the
// values filled in by Form_Load. Sizes are in twips, the unit Form_Load also uses when it changes
// the grid's height. A frame has to exist before the controls that take it as parent.
void F_InvioTelematico::build()
{
    setObjectName(QStringLiteral("F_InvioTelematico"));
    setWindowTitle(QStringLiteral("Invio Telematico Schede di Notifica"));
    setFixedSize(Twips::size(15600, 11700));

    auto *titolo = etichetta(this, "ELENCO SCHEDE DI NOTIFICA", 120, 60, 6000);
    titolo->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto *Frame1 = posa<QGroupBox>(this, "Frame1", 120, 360, 7400, 900);
    etichetta(Frame1, "Visualizza clienti con arrivo dal:", 120, 330, 2850);
    Dal = posa<QLineEdit>(Frame1, "Dal", 3000, 300, 1200, 315);
    Command9 = pulsante(Frame1, "Command9", "<", 4230, 300, 300, 315);
    Command8 = pulsante(Frame1, "Command8", ">", 4550, 300, 300, 315);
    etichetta(Frame1, "al:", 5000, 330, 300);
    Al = posa<QLineEdit>(Frame1, "Al", 5350, 300, 1200, 315);
    Command4 = pulsante(Frame1, "Command4", "<", 6580, 300, 300, 315);
    Command1 = pulsante(Frame1, "Command1", ">", 6900, 300, 300, 315);

    auto *Frame2 = posa<QGroupBox>(this, "Frame2", 7650, 360, 4000, 900);
    // The two options share Frame2 as parent, which makes Qt treat them as one exclusive group:
    // checking one clears the other. filtro() relies on this and looks at SoloDaInviare alone.
    SoloDaInviare = posa<QRadioButton>(Frame2, "SoloDaInviare", 120, 200, 3700, 300);
    SoloDaInviare->setText(QStringLiteral(" VISUALIZZA SOLO DA INVIARE"));
    Tutti = posa<QRadioButton>(Frame2, "Tutti", 120, 520, 3700, 300);
    Tutti->setText(QStringLiteral(" VISUALIZZA TUTTE"));
    Command2 = pulsante(this, "Command2", "SELEZIONA TUTTE", 11750, 400, 1850, 400);
    Command3 = pulsante(this, "Command3", "DESELEZIONA TUTTE", 13650, 400, 1850, 400);

    FMultiAzienda = posa<QFrame>(this, "FMultiAzienda", 11800, 850, 3700, 420);
    etichetta(FMultiAzienda, " Azienda", 0, 60, 900);
    // The combo must have a line edit: the constructor puts the event filter on it, and Form_Load
    // and CAzienda_Click set its text.
    CodiceAzienda = comboAziende(FMultiAzienda, 950, 30, 2100);
    CAzienda = pulsante(FMultiAzienda, "CAzienda", "C", 3100, 30, 400, 315);
    // Hidden from the start; Form_Load shows it when the program handles more than one company.
    FMultiAzienda->hide();

    // 8355 is the height for a single company, the same figure Form_Load uses in that case.
    RigheArt = posa<ui::FlexGrid>(this, "RigheArt", 120, 1350, 15360, 8355);
    // Clicks need the single cell, since RigheArt_Click tells the errors column from the others.
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::Free);
    Label10 = posa<QLabel>(this, "Label10", 120, 9750, 4000, 255);
    // Stands until the first refresh, when CalcolaTotale replaces it with the count or clears it.
    Label10->setText(QStringLiteral("Totale:"));
    ProgressBar1 = posa<QProgressBar>(this, "ProgressBar1", 4300, 9750, 11180, 255);
    ProgressBar1->setTextVisible(false);

    auto *Frame3 = posa<QGroupBox>(this, "Frame3", 120, 10050, 9600, 1500);
    Frame3->setTitle(QStringLiteral("Percorso di esportazione file"));
    etichetta(Frame3, "PERCORSO DI ESPORTAZIONE DEL FILE DI TESTO  (*.TXT)", 120, 300, 6000);
    PercorsoEsportazione = posa<QLineEdit>(Frame3, "PercorsoEsportazione", 120, 620, 7200, 315);
    // Not typed by hand, so the folder shown changes through Command5_Click, which also saves it.
    PercorsoEsportazione->setReadOnly(true);
    Command5 = pulsante(Frame3, "Command5", "MODIFICA PERCORSO...", 7400, 600, 2100, 360);
    CreaFile = pulsante(this, "CreaFile", "Creazione File (D.M. 7/1/2013)", 9850, 10250, 3600, 700);
    Fine = pulsante(this, "Fine", "Esci", 13600, 10250, 1880, 700);
    // Comes after the grid has been created, because it works on RigheArt.
    buildList();
}

// Sets the columns and the one fixed header row. Aggiorna_Click goes back to this single row
// before each filling, and the loops over guests start from row 1 because of it. Titles and widths
// are left to DimensionaGriglia_Click.
void F_InvioTelematico::buildList()
{
    RigheArt->setCols(Colonne);
    RigheArt->setRows(1);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
}

// Gives the list its titles, widths and alignments; it runs at the end of every refresh, so a
// width changed in the meantime returns to the one given here.
void F_InvioTelematico::DimensionaGriglia_Click()
{
    QList<int> larghezze(Colonne, 0);
    const struct {
        int col;
        const char *titolo;
        int larghezza;
        // A column not named in this table stays invisible: 8 of the 31 are shown. Plain numbers
        // are used where Colonna has no name, such as 20 for the room, and they must agree with
        // the order in riempiRiga.
        bool centrato;
    } colonne[] = {{3, "Cognome", 2200, false},        {4, "Nome", 2200, false},        {5, "Data Arrivo", 1300, true},
                   {6, "Data Partenza", 1300, true},    {20, "N° Cam.", 800, false},     {ColStato, "Stato", 3000, false},
                   {ColErrori, "Errori    (click per aprire prenotazione)", 3600, false}, {ColMarca, "--X--", 450, true}};
    // Zero width hides a column but keeps its text, which is how RigheArt_Click can read the
    // booking number from ColPrenotazione. The widths of the shown columns are set after this
    // loop, or it would undo them.
    for (int c = 0; c < Colonne; ++c)
        RigheArt->setColWidth(c, 0);
    for (const auto &c : colonne) {
        // The titles are decoded as UTF-8 because of the degree sign in the room column.
        RigheArt->setTextMatrix(0, c.col, QString::fromUtf8(c.titolo));
        RigheArt->setColWidth(c.col, c.larghezza);
        if (c.centrato) {
            RigheArt->setFixedAlignment(c.col, Qt::AlignCenter);
            RigheArt->setColAlignment(c.col, Qt::AlignCenter);
        }
    }
}

} // namespace vm::authorities
