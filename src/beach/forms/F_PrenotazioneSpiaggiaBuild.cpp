// The beach booking form's controls: the header above, the places' tabs with the selected place,
// the line entry (or the add/modify-place frame over it) with the lines, the customers, and the
// totals and commands below.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace vm::beach {

using ui::Twips;

namespace {

// Gives the widget back in its own type, so one expression creates, names, places and assigns it.
// Measures are twips, 1/1440 of an inch: at 96 dpi 15 make a pixel, and the usual height of 315 is
// 21 pixels.
template <class W>
W *posaSpiaggia(W *w, const char *nome, int x, int y, int larghezza, int altezza = 315)
{
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(Twips::rect(x, y, larghezza, altezza));
    return w;
}

// Takes the same y as the field beside it: the label is 255 high against 315, and the 30 added
// centres it. For a field at 300 to 615 the label runs from 330 to 585.
void etichettaSpiaggia(QWidget *parent, const QString &testo, int x, int y, int larghezza)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(x, y + 30, larghezza, 255));
}

// The user may type freely, and Enter does not add the typed text to the list, which would mix it
// with the loaded entries.
QComboBox *comboSpiaggia(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

// The order matters in two places: the customers' grid comes before buildClienti(), and the
// command buttons before buildAddebito(), since those methods connect signals of widgets made
// here.
void F_PrenotazioneSpiaggia::build()
{
    setObjectName(QStringLiteral("F_PrenotazioneSpiaggia"));
    setWindowTitle(QStringLiteral("Prenotazione Spiaggia"));
    // Everything is placed at absolute positions with no layout, so the window must not be
    // resized.
    setFixedSize(Twips::size(15360, 11760));

    auto *testata = posaSpiaggia(new QGroupBox(QStringLiteral("DATI PRENOTAZIONE"), this), "Frame5", 120, 60, 15120, 1260);
    etichettaSpiaggia(testata, QStringLiteral("N.ro"), 120, 300, 500);
    NumeroPrenotazione = posaSpiaggia(new QLineEdit(testata), "NumeroPrenotazione", 650, 300, 1000);
    NumeroPrenotazione->setAlignment(Qt::AlignCenter);
    etichettaSpiaggia(testata, QStringLiteral("Del"), 1800, 300, 450);
    DataPrenotazione = posaSpiaggia(new QLineEdit(testata), "DataPrenotazione", 2300, 300, 1300);
    DataPrenotazione->setAlignment(Qt::AlignCenter);
    etichettaSpiaggia(testata, QStringLiteral("Stato"), 3800, 300, 600);
    Stato = posaSpiaggia(comboSpiaggia(new QComboBox(testata)), "Stato", 4450, 300, 3450);
    Indietro = posaSpiaggia(new QPushButton(QStringLiteral("<<"), testata), "Indietro", 8100, 300, 600);
    Avanti = posaSpiaggia(new QPushButton(QStringLiteral(">>"), testata), "Avanti", 8750, 300, 600);
    etichettaSpiaggia(testata, QStringLiteral("Fatturato / Addebitato:"), 9600, 300, 2000);
    Riferimento = posaSpiaggia(new QLineEdit(testata), "Riferimento", 11600, 300, 3400);
    Riferimento->setReadOnly(true);
    etichettaSpiaggia(testata, QStringLiteral("NOTE PRENOTAZIONE"), 120, 720, 2100);
    NotePrenotazione = posaSpiaggia(new QLineEdit(testata), "NotePrenotazione", 2250, 720, 12750);
    // A child of the window and not of the header frame, hidden at once: it takes no room in the
    // layout.
    Indice = posaSpiaggia(comboSpiaggia(new QComboBox(this)), "Indice", 0, 0, 600);
    Indice->hide();

    buildPosti();
    buildRighe();

    // Stands beside the customer frame, which ends at 120 + 9600 = 9720. Starting at 9840 and 5400
    // wide, it ends at 15240, level with the header.
    auto *clienti = posaSpiaggia(new QGroupBox(QStringLiteral("LISTA CLIENTI ASSOCIATI ALLA PRENOTAZIONE"), this), "FrameClienti", 9840,
                                 6960, 5400, 3480);
    GrigliaAnagrafiche = posaSpiaggia(new vm::ui::FlexGrid(clienti), "GrigliaAnagrafiche", 120, 260, 5160, 3100);
    // Connects the click of GrigliaAnagrafiche, so the grid above has to exist already.
    buildClienti();

    etichettaSpiaggia(this, QStringLiteral("Tot. Articoli: €"), 120, 10560, 1500);
    TotaleAttrezzature = posaSpiaggia(new QLineEdit(this), "TotaleAttrezzature", 1650, 10560, 1400);
    etichettaSpiaggia(this, QStringLiteral("Abbuono: €"), 3200, 10560, 1100);
    Abbuono = posaSpiaggia(new QLineEdit(this), "Abbuono", 4300, 10560, 1200);
    etichettaSpiaggia(this, QStringLiteral("Acconto: €"), 5650, 10560, 1100);
    TotaleAcconto = posaSpiaggia(new QLineEdit(this), "TotaleAcconto", 6750, 10560, 1300);
    TotaleAcconto->setReadOnly(true);
    etichettaSpiaggia(this, QStringLiteral("Totale: €"), 8200, 10560, 1000);
    Totale = posaSpiaggia(new QLineEdit(this), "Totale", 9200, 10560, 1400);
    // The user cannot type a total; its text is also what the charge frame proposes as the price.
    Totale->setReadOnly(true);
    Saldato = posaSpiaggia(new QCheckBox(QStringLiteral("Saldato"), this), "Saldato", 10800, 10560, 1200);
    Saldato->setAutoFillBackground(true);
    for (QLineEdit *importo : {TotaleAttrezzature, Abbuono, TotaleAcconto, Totale})
        importo->setAlignment(Qt::AlignRight);
    TotaleAttrezzature->setReadOnly(true);

    Registra = posaSpiaggia(new QPushButton(QStringLiteral("Registra"), this), "Registra", 120, 11040, 1300, 495);
    Cancella = posaSpiaggia(new QPushButton(QStringLiteral("Elimina"), this), "Cancella", 1500, 11040, 1300, 495);
    Command6 = posaSpiaggia(new QPushButton(QStringLiteral("Acconti"), this), "Command6", 2880, 11040, 1300, 495);
    Command8 = posaSpiaggia(new QPushButton(QStringLiteral("Crea Documento"), this), "Command8", 4260, 11040, 1700, 495);
    Command9 = posaSpiaggia(new QPushButton(QStringLiteral("Addebita conto a camera"), this), "Command9", 6040, 11040, 2400, 495);
    // Starts hidden, although buildAddebito() connects its click all the same: showing the button
    // is enough to make the charge reachable.
    Command9->hide();
    Fine = posaSpiaggia(new QPushButton(QStringLiteral("Esci"), this), "Fine", 13940, 11040, 1300, 495);
    buildDocumento();
    // Must follow the creation of Command8 and Command9, whose clicks it connects.
    buildAddebito();
}

// Builds the tabs of the places, the read-only summary of the selected one and the frame where a
// place is added or changed.
void F_PrenotazioneSpiaggia::buildPosti()
{
    TabArticoli = posaSpiaggia(new QTabBar(this), "TabArticoli", 120, 1380, 15120, 360);
    // Tabs keep the width of their text instead of stretching over the bar, and arrows appear when
    // they no longer fit.
    TabArticoli->setExpanding(false);
    TabArticoli->setUsesScrollButtons(true);
    // Added to an empty bar, this tab takes index 0; tabs appended later follow it.
    TabArticoli->addTab(QString::fromLatin1(PostiPrenotazioneSpiaggia::TabAggiungi));

    Frame10 = posaSpiaggia(new QGroupBox(QStringLiteral("Scheda Selezionata"), this), "Frame10", 120, 1800, 15120, 720);
    Cod = posaSpiaggia(new QLineEdit(Frame10), "Cod", 120, 300, 900);
    Des = posaSpiaggia(new QLineEdit(Frame10), "Des", 1080, 300, 2400);
    Num = posaSpiaggia(new QLineEdit(Frame10), "Num", 3540, 300, 700);
    Da = posaSpiaggia(new QLineEdit(Frame10), "Da", 4300, 300, 1200);
    A = posaSpiaggia(new QLineEdit(Frame10), "A", 5560, 300, 1200);
    // These boxes only show the selected place: changes go through the frame opened below.
    for (QLineEdit *box : {Cod, Des, Num, Da, A})
        box->setReadOnly(true);
    // The button names the selected place in full: as wide as the frame leaves it.
    ModificaArticolo = posaSpiaggia(new QPushButton(QStringLiteral("MODIFICA ARTICOLO..."), Frame10), "ModificaArticolo", 6900, 240, 6000, 400);
    // Follows ModificaArticolo, which ends at 6900 + 6000 = 12900, and itself ends at 15000, just
    // inside the frame's 15120. Widening either button means moving the other.
    Command12 = posaSpiaggia(new QPushButton(QStringLiteral("IMPOSTA STAGIONALE"), Frame10), "Command12", 12960, 240, 2040, 400);

    // Has exactly the rectangle of Frame9, so it covers the line entry when shown. Frame9 is
    // created later and so is stacked above it: showing this frame takes a raise() or hiding
    // Frame9.
    FrameAggiungiArticolo =
        posaSpiaggia(new QGroupBox(QStringLiteral("Aggiungi / Modifica Articolo"), this), "FrameAggiungiArticolo", 120, 2580, 15120, 4320);
    // Without its own background the controls of anything beneath would show through.
    FrameAggiungiArticolo->setAutoFillBackground(true);
    auto *f = FrameAggiungiArticolo;
    etichettaSpiaggia(f, QStringLiteral("Dal:"), 120, 360, 900);
    AggiungiDal = posaSpiaggia(new QLineEdit(f), "AggiungiDal", 1100, 360, 1300);
    etichettaSpiaggia(f, QStringLiteral("Al:"), 2600, 360, 500);
    AggiungiAl = posaSpiaggia(new QLineEdit(f), "AggiungiAl", 3100, 360, 1300);
    etichettaSpiaggia(f, QStringLiteral("Articolo:"), 120, 780, 900);
    AggiungiDescrizioneArticolo = posaSpiaggia(comboSpiaggia(new QComboBox(f)), "AggiungiDescrizioneArticolo", 1100, 780, 3300);
    AggiungiCodiceArticolo = posaSpiaggia(new QLineEdit(f), "AggiungiCodiceArticolo", 4500, 780, 1000);
    etichettaSpiaggia(f, QStringLiteral("Numero:"), 120, 1200, 900);
    AggiungiNumeroArticolo = posaSpiaggia(new QLineEdit(f), "AggiungiNumeroArticolo", 1100, 1200, 1000);
    Command5 = posaSpiaggia(new QPushButton(QStringLiteral("Verifica Disponibilità"), f), "Command5", 1100, 1680, 3300, 400);
    StatoArticolo = posaSpiaggia(new QLabel(QStringLiteral("Stato Articolo ..."), f), "StatoArticolo", 1100, 2160, 9000, 400);
    StatoArticolo->setAutoFillBackground(true);
    Command2 = posaSpiaggia(new QPushButton(QStringLiteral("Aggiungi Articolo >>"), f), "Command2", 1100, 2700, 3000, 450);
    Command7 = posaSpiaggia(new QPushButton(QStringLiteral("Annulla"), f), "Command7", 4200, 2700, 1500, 450);
    // Starts disabled, so nothing can be added as soon as the frame opens; it has to be enabled
    // explicitly.
    Command2->setEnabled(false);
    FrameAggiungiArticolo->hide();
}

// Builds the frame of the booking's lines: the choice of the kind, the entry row and the grid
// under it.
void F_PrenotazioneSpiaggia::buildRighe()
{
    Frame9 = posaSpiaggia(new QGroupBox(this), "Frame9", 120, 2580, 15120, 4320);
    // The selector limits the red to the group box's caption; a bare colour rule would pass to the
    // labels and fields inside it.
    Frame9->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
    // The three options exclude one another because they share the parent Frame9; a radio button
    // added to the same frame would join their group.
    Articoli = posaSpiaggia(new QRadioButton(QStringLiteral("ARTICOLI"), Frame9), "Articoli", 120, 240, 1600);
    Attrezzature = posaSpiaggia(new QRadioButton(QStringLiteral("ATTREZZATURE"), Frame9), "Attrezzature", 1800, 240, 1900);
    Pacchetti = posaSpiaggia(new QRadioButton(QStringLiteral("PACCHETTI"), Frame9), "Pacchetti", 3800, 240, 1600);
    // The frame's own caption is the price warning's line: its name stands beside the options.
    auto *lista = posaSpiaggia(new QLabel(QStringLiteral("LISTA ARTICOLI PRENOTATI"), Frame9), "Label9", 5700, 270, 3600, 255);
    QFont grassetto = lista->font();
    grassetto.setBold(true);
    lista->setFont(grassetto);
    Command11 = posaSpiaggia(new QPushButton(QStringLiteral("LISTINO..."), Frame9), "Command11", 13500, 200, 1500, 360);

    // The entry row, its fields over the grid's visible columns.
    int x = 120;
    // Places a field at the running x and moves x past it with a gap of 20. The first is at 120
    // and 1150 wide, so the second lands at 1290 and the third at 2460.
    const auto campo = [&](auto *w, const char *nome, int larghezza) {
        posaSpiaggia(w, nome, x, 660, larghezza);
        x += larghezza + 20;
        return w;
    };
    // The order of these calls sets the order on screen and, as Qt follows creation order by
    // default, the order of the Tab key too.
    DalAttrezzatura = campo(new QLineEdit(Frame9), "DalAttrezzatura", 1150);
    AlAttrezzatura = campo(new QLineEdit(Frame9), "AlAttrezzatura", 1150);
    Listino = campo(comboSpiaggia(new QComboBox(Frame9)), "Listino", 1500);
    Codice = campo(new QLineEdit(Frame9), "Codice", 900);
    Descrizione = campo(comboSpiaggia(new QComboBox(Frame9)), "Descrizione", 2600);
    Settore = campo(comboSpiaggia(new QComboBox(Frame9)), "Settore", 1800);
    Qta = campo(new QLineEdit(Frame9), "Qta", 600);
    PrezzoUnitario = campo(new QLineEdit(Frame9), "PrezzoUnitario", 1100);
    Prezzo = campo(new QLineEdit(Frame9), "Prezzo", 1100);
    Iva = campo(new QLineEdit(Frame9), "Iva", 600);
    // After the ten fields x is 12820, so this button is at 12860 and the next at 13400. Widening
    // a field moves both, and the frame ends at 15120.
    Ins = posaSpiaggia(new QPushButton(QStringLiteral(">>"), Frame9), "Ins", x + 40, 640, 500, 360);
    Command3 = posaSpiaggia(new QPushButton(QStringLiteral("C"), Frame9), "Command3", x + 580, 640, 400, 360);
    IndiceRiga = posaSpiaggia(new QLineEdit(Frame9), "IndiceRiga", 0, 0, 300);
    // Holds a value for the code only; the user never sees or types it.
    IndiceRiga->hide();
    RigheArt = posaSpiaggia(new vm::ui::FlexGrid(Frame9), "RigheArt", 120, 1080, 14880, 3120);
}

} // namespace vm::beach
