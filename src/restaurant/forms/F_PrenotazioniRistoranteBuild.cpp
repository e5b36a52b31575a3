// The restaurant form's controls: the entry and the search above, the list in the middle, the
// commands and the room charge below.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::restaurant {

using ui::Twips;

namespace {

// Places a label beside a field given the same y. The label is 255 high and starts 30 lower, which
// centres it on a field of the usual 315: 30 above, 255 of text, 30 below.
void etichettaRistorante(QWidget *parent, const QString &testo, int x, int y, int larghezza)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(x, y + 30, larghezza, 255));
}

// Makes a choice box that can also stand empty. It is editable only so that its text can be blank,
// while the read-only line keeps out free typing.
QComboBox *sceltaFissa(QComboBox *box, const QStringList &voci)
{
    // Must come first: a combo box has no line edit until it is editable, and the next line would
    // use a null pointer.
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true); // only a choice from the list, or emptied with Backspace
    box->addItems(voci);
    // Comes after addItems, because adding entries to an empty combo box selects the first one.
    // Without this the box would start on the first entry as if it had been chosen. The current
    // index is not reset, so an empty choice shows in the text and not in the index.
    box->setEditText(QString());
    return box;
}

} // namespace

// Creates and places the controls and sets their starting state; no signal is connected here. Each
// control gets a parent, which deletes it, so the member pointers are not owners.
void F_PrenotazioniRistorante::build()
{
    setObjectName(QStringLiteral("F_PrenotazioniRistorante"));
    setWindowTitle(QStringLiteral("Prenotazioni Ristorante"));
    // Measures are in twips. The frames on the right end at 15480, for example 8100 + 7380 or 7600
    // + 7880, which leaves the same margin of 120 as on the left. A wider frame needs a wider
    // form, as the size is fixed.
    setFixedSize(Twips::size(15600, 10400));
    // Returns the control with its own type, so creating, naming, placing and storing it fit in
    // one statement. The default height suits a one-line field; buttons, frames and the list pass
    // their own.
    const auto posa = [](auto *w, const char *nome, int x, int y, int larghezza, int altezza = 315) {
        w->setObjectName(QString::fromLatin1(nome));
        w->setGeometry(Twips::rect(x, y, larghezza, altezza));
        return w;
    };
    // The entry and the search take their choices from the same two lists, so a value chosen in
    // the search is spelled exactly as the entry offers it.
    const QStringList pasti{QString::fromLatin1(PrenotazioneRistorante::Colazione), QString::fromLatin1(PrenotazioneRistorante::Pranzo),
                            QString::fromLatin1(PrenotazioneRistorante::Cena)};
    const QStringList tipi{QString::fromLatin1(PrenotazioneRistorante::Interna), QString::fromLatin1(PrenotazioneRistorante::Esterna)};

    auto *frame3 = posa(new QGroupBox(QStringLiteral("INSERIMENTO / MODIFICA PRENOTAZIONE"), this), "Frame3", 120, 60, 6500, 2750);
    etichettaRistorante(frame3, QStringLiteral("Rag.Sociale:"), 120, 300, 1500);
    RagSociale = posa(new QComboBox(frame3), "RagSociale", 1700, 300, 4600);
    RagSociale->setEditable(true);
    // Without this, Enter on a typed name would add it to the list and shift the positions that
    // RagSociale_Click receives.
    RagSociale->setInsertPolicy(QComboBox::NoInsert);
    etichettaRistorante(frame3, QStringLiteral("Codice Cliente:"), 120, 660, 1500);
    CodiceAnagrafica = posa(new QLineEdit(frame3), "CodiceAnagrafica", 1700, 660, 1800);
    etichettaRistorante(frame3, QStringLiteral("N°Per./Tipo/Ora:"), 120, 1020, 1500);
    NroPersone = posa(new QLineEdit(frame3), "NroPersone", 1700, 1020, 700);
    Tipo = posa(sceltaFissa(new QComboBox(frame3), pasti), "Tipo", 2450, 1020, 1800);
    Ora = posa(new QLineEdit(frame3), "Ora", 4300, 1020, 900);
    etichettaRistorante(frame3, QStringLiteral("Tipo Pren./Stato:"), 120, 1380, 1500);
    TipoPrenotazione = posa(sceltaFissa(new QComboBox(frame3), tipi), "TipoPrenotazione", 1700, 1380, 1800);
    // Unlike the meal and the booking type, the state accepts typed text, and it gets no entries
    // here.
    Stato = posa(new QComboBox(frame3), "Stato", 3550, 1380, 2750);
    Stato->setEditable(true);
    Stato->setInsertPolicy(QComboBox::NoInsert);
    etichettaRistorante(frame3, QStringLiteral("N°Camera:"), 120, 1740, 1500);
    NroCamera = posa(new QLineEdit(frame3), "NroCamera", 1700, 1740, 900);
    etichettaRistorante(frame3, QStringLiteral("Prezzo:"), 120, 2100, 1500);
    Prezzo = posa(new QLineEdit(frame3), "Prezzo", 1700, 2100, 1200);
    Prezzo->setAlignment(Qt::AlignRight);
    // Never seen by the operator: it carries the key of the booking in the entry as text, and the
    // charge and its taking back read it from here.
    IndicePrenotazione = posa(new QLineEdit(this), "IndicePrenotazione", 0, 0, 600);
    IndicePrenotazione->hide();
    IndiceCliente = posa(new QComboBox(this), "IndiceCliente", 0, 0, 600);
    IndiceCliente->setEditable(true);
    IndiceCliente->hide();

    Nuovo = posa(new QPushButton(QStringLiteral("Nuovo"), this), "Nuovo", 6700, 200, 1300, 495);
    Registra = posa(new QPushButton(QStringLiteral("Registra"), this), "Registra", 6700, 760, 1300, 495);
    Cancella = posa(new QPushButton(QStringLiteral("Elimina"), this), "Cancella", 6700, 1320, 1300, 495);

    auto *frame4 = posa(new QGroupBox(QStringLiteral("PARAMETRI DI RICERCA PRENOTAZIONI"), this), "Frame4", 8100, 60, 7380, 2750);
    etichettaRistorante(frame4, QStringLiteral("Dal:"), 120, 300, 500);
    Dal = posa(new QLineEdit(frame4), "Dal", 700, 300, 1300);
    etichettaRistorante(frame4, QStringLiteral("Al:"), 2150, 300, 400);
    Al = posa(new QLineEdit(frame4), "Al", 2600, 300, 1300);
    etichettaRistorante(frame4, QStringLiteral("Tipo:"), 120, 720, 600);
    TipoRic = posa(sceltaFissa(new QComboBox(frame4), pasti), "TipoRic", 1200, 720, 1800);
    etichettaRistorante(frame4, QStringLiteral("Tipo Pren.:"), 120, 1140, 1000);
    TipoPrenotazioneRic = posa(sceltaFissa(new QComboBox(frame4), tipi), "TipoPrenotazioneRic", 1200, 1140, 1800);
    etichettaRistorante(frame4, QStringLiteral("Stato:"), 120, 1560, 1000);
    // Built like the state of the entry, so a search can also be made for a state typed by hand.
    StatoRic = posa(new QComboBox(frame4), "StatoRic", 1200, 1560, 2700);
    StatoRic->setEditable(true);
    StatoRic->setInsertPolicy(QComboBox::NoInsert);
    SoloArrivati = posa(new QCheckBox(QStringLiteral("Solo Arrivati"), frame4), "SoloArrivati", 120, 2000, 2000, 285);
    Cerca = posa(new QPushButton(QStringLiteral("Cerca"), frame4), "Cerca", 4300, 240, 1300, 495);
    Command2 = posa(new QPushButton(QStringLiteral("C"), frame4), "Command2", 5700, 240, 450, 495);

    auto *frame1 = posa(new QGroupBox(QStringLiteral("LISTA PRENOTAZIONI RISTORANTE"), this), "Frame1", 120, 2850, 15360, 4900);
    etichettaRistorante(frame1, QStringLiteral("Data Prenotazione:"), 120, 300, 1800);
    DalMeno = posa(new QPushButton(QStringLiteral("<"), frame1), "DalMeno", 1950, 280, 350, 350);
    Data = posa(new QLineEdit(frame1), "Data", 2350, 300, 1300);
    DalPiu = posa(new QPushButton(QStringLiteral(">"), frame1), "DalPiu", 3700, 280, 350, 350);
    AggiornaPrenotazioniAutomatiche = posa(new QPushButton(QStringLiteral("<< Aggiorna Pren. Automatiche"), frame1),
                                           "AggiornaPrenotazioniAutomatiche", 4150, 240, 3000, 420);
    AggiornaPrenotazioniAutomatiche->setToolTip(
        QStringLiteral("AGGIORNA LE PRENOTAZIONI DEL RISTORANTE IN BASE ALLE PRENOTAZIONI DELLE CAMERE"));
    etichettaRistorante(frame1, QStringLiteral("N° Coperti:"), 12000, 300, 1200);
    NroPersoneTotali = posa(new QLineEdit(frame1), "NroPersoneTotali", 13300, 300, 1000);
    // A total for display only; the operator cannot type over it.
    NroPersoneTotali->setReadOnly(true);
    NroPersoneTotali->setAlignment(Qt::AlignRight);
    RigheArt = posa(new ui::FlexGrid(frame1), "RigheArt", 120, 760, 15120, 4000);
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);
    // The clicked row shows its own colours (light blue, the charged room's red), not the selection's.
    RigheArt->setHighlight(ui::FlexGrid::Highlight::Never);

    auto *frame2 = posa(new QGroupBox(this), "Frame2", 120, 7800, 7400, 2500);
    Anteprima = posa(new QPushButton(QStringLiteral("Stampa Prenotazioni Visualizzate"), frame2), "Anteprima", 120, 200, 3200, 495);
    Command17 = posa(new QPushButton(QStringLiteral("S"), frame2), "Command17", 3400, 200, 450, 495);
    Command17->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    Command5 = posa(new QPushButton(QStringLiteral("Elimina Visualizzati"), frame2), "Command5", 120, 800, 3200, 495);
    Fine = posa(new QPushButton(QStringLiteral("Esci"), frame2), "Fine", 5600, 1800, 1600, 495);
    StampaPdf = posa(new QGroupBox(QStringLiteral("PDF"), frame2), "StampaPdf", 4000, 150, 1300, 660);
    AbilitaStampaPdf = posa(new QCheckBox(QStringLiteral("PDF"), StampaPdf), "AbilitaStampaPdf", 100, 300, 1000, 255);
    // Hiding the group also hides the check box inside it, whose state can still be read and set.
    StampaPdf->hide();
    etichettaRistorante(frame2, QStringLiteral("N.C. = Numero camera cliente"), 120, 1500, 4000);
    etichettaRistorante(frame2, QStringLiteral("N.C.A. = Numero camera di addebito"), 120, 1850, 4000);

    auto *addebito = new QGroupBox(QStringLiteral("ADDEBITO CONTO A CAMERA"), this);
    // Starts at 7600, just past the end of the commands frame at 120 + 7400 = 7520, and shares its
    // top and height.
    addebito->setGeometry(Twips::rect(7600, 7800, 7880, 2500));
    CheckAddebitaConto =
        posa(new QCheckBox(QStringLiteral(":: Addebita Conto a Camera ::"), addebito), "CheckAddebitaConto", 120, 260, 3500, 285);
    // The entry is empty when the form is built, so there is no booking to charge yet.
    CheckAddebitaConto->setEnabled(false);
    Command3 = posa(new QPushButton(QStringLiteral("Cancella Addebito"), addebito), "Command3", 5500, 200, 2200, 420);
    // The hidden key of the room booking to charge, filled by a click in the tree. It belongs to
    // the form and not to the charge frame, and Command3_Click reads it with the frame closed too.
    IndicePrenotazioneDaAddebitare = posa(new QLineEdit(this), "IndicePrenotazioneDaAddebitare", 0, 0, 600);
    IndicePrenotazioneDaAddebitare->hide();

    // The charge frame lies over the list while it is open.
    Frame5 = posa(new QGroupBox(this), "Frame5", 7600, 2850, 7880, 4900);
    Frame5->setAutoFillBackground(true); // nothing of the list shows through it
    etichettaRistorante(Frame5, QStringLiteral("Data Riferimento:"), 120, 200, 1700);
    DataRiferimento = posa(new QLineEdit(Frame5), "DataRiferimento", 1850, 200, 1300);
    AlberoPrenotazioni = posa(new QTreeWidget(Frame5), "AlberoPrenotazioni", 120, 620, 4400, 4100);
    AlberoPrenotazioni->header()->hide();
    etichettaRistorante(Frame5, QStringLiteral("N° Camera da addebitare:"), 4650, 620, 3000);
    NroCameraDaAddebitare = posa(new QLineEdit(Frame5), "NroCameraDaAddebitare", 4650, 950, 1500);
    // Filled only together with the hidden key. A number typed here could name one room while the
    // key charged another.
    NroCameraDaAddebitare->setReadOnly(true);
    etichettaRistorante(Frame5, QStringLiteral("Prezzo da Addebitare:"), 4650, 1400, 3000);
    // Left open to typing: the price of the booking is only proposed, and Addebita_Click reads the
    // amount from this box.
    PrezzoDaAddebitare = posa(new QLineEdit(Frame5), "PrezzoDaAddebitare", 4650, 1730, 1500);
    PrezzoDaAddebitare->setAlignment(Qt::AlignRight);
    Addebita = posa(new QPushButton(QStringLiteral("ADDEBITA"), Frame5), "Addebita", 4650, 2300, 2000, 495);
    // Matches the empty key at the start; IndicePrenotazioneDaAddebitare_Change enables the button
    // once a room is chosen.
    Addebita->setEnabled(false);
    // Hidden explicitly, so that it does not appear with the form when the form is shown.
    // CheckAddebitaConto_Click is what brings it up.
    Frame5->hide();
}

} // namespace vm::restaurant
