// The controls of the guests tab, as designed: the frame "GENERALI" of the guest panel (role, stay,
// arrival number, board, commands) and the frame "LISTA CLIENTI" with the guest list and the panel
// of the police cards. Geometry in twips.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/SchedeNotifica.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/ControlliOspiti.h"

#include "guests/forms/CampiModulo.h"

#include "ui/FlexGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

using namespace controlli;


// Must run first in the constructor: the control pointers have no value until the four builders
// set them, and both the grid sizing and connectHandlers use them. Since the handlers are
// connected afterwards, texts and entries set while building do not reach them.
void PannelloClienti::build()
{
    setObjectName(QStringLiteral("PannelloClienti"));
    buildGenerali();
    buildAnagrafici();
    buildNascitaDocumento();
    buildLista();
}

// Lays out two rows inside the frame, with coordinates relative to it. Titles stand at 200 and
// 760, their boxes 220 lower at 420 and 980. Neighbours are usually 60 apart: the role box starts
// at 120 and is 1900 wide, so it ends at 2020 and the next begins at 2080. Widening one control
// means moving those to its right.
void PannelloClienti::buildGenerali()
{
    auto *f = make<QGroupBox>(this, "FrameDatiGeneraliCliente", 60, 30, 15060, 1420);
    f->setTitle(QStringLiteral("GENERALI"));
    TipoDiAlloggiato = sceltaTitolata(f, "TipoDiAlloggiato", QStringLiteral("Tipo Alloggiato:"), 120, 200, 1900);
    // Title and box are made separately here, unlike the titled helpers, because the title is kept
    // in a member of its own; the same goes for LabelListinoTrattamenti.
    Label45 = label(f, "Label45", QStringLiteral("Capo Gruppo o Famiglia:"), 2080, 200, 2300);
    CapoGruppoFamiglia = scelta(f, "CapoGruppoFamiglia", 2080, 420, 2300);
    NroCameraCliente = sceltaTitolata(f, "NroCameraCliente", QStringLiteral("N° Cam.:"), 4440, 200, 800);
    label(f, "LabelDataArrivo", QStringLiteral("Data Arrivo:"), 5300, 200, 1550);
    DataArrivo = combo(f, "DataArrivo", 5300, 420, 1250);
    // The length limit belongs to the combo's inner line edit, which exists only while the combo
    // is editable; on a fixed list lineEdit() would be null.
    DataArrivo->lineEdit()->setMaxLength(10);
    Command8 = bottone(f, "Command8", QStringLiteral("..."), QStringLiteral("APRI CALENDARIO"), 6560, 410);
    label(f, "LabelDataPartenza", QStringLiteral("Data Partenza:"), 6920, 200, 1550);
    DataPartenza = combo(f, "DataPartenza", 6920, 420, 1250);
    DataPartenza->lineEdit()->setMaxLength(10);
    Command9 = bottone(f, "Command9", QStringLiteral("..."), QStringLiteral("APRI CALENDARIO"), 8180, 410);
    LCamereOccupate = label(f, "LCamereOccupate", QStringLiteral("Camere Occ.:"), 8540, 200, 1220);
    CamereOccupate = casella(f, "CamereOccupate", 8540, 420, 900, 10);
    // A new panel starts with one occupied room.
    CamereOccupate->setText(QStringLiteral("1"));
    label(f, "LabelNroArrivo", QStringLiteral("N° Arrivo:"), 9800, 200, 1400);
    NroArrivo = casella(f, "NroArrivo", 9800, 420, 800, 10);
    NroArrivo->setToolTip(QStringLiteral("NUMERO DI ARRIVO"));
    Command13 = bottone(f, "Command13", QStringLiteral("P"), QStringLiteral("PROPONI NUMERO DI ARRIVO"), 10610, 410);
    CancellaNroArrivo = bottone(f, "CancellaNroArrivo", QStringLiteral("C"), QStringLiteral("CANCELLA NUMERO DI ARRIVO"), 10920, 410);
    Arrivato = make<QCheckBox>(f, "Arrivato", QStringLiteral("ARRIVATO"), 11300, 440, 1350, 280);
    Arrivato->setToolTip(QStringLiteral("CLIENTE ARRIVATO (CHECK-IN)"));
    label(f, "LabelStatoInvio", QStringLiteral("Sch. Notifica:"), 12700, 200, 2300);
    StatoInvioSchedeNotifica = label(f, "StatoInvioSchedeNotifica", QString(), 12700, 400, 2300, 420);
    // With the label 420 high, wrapping lets a long sending state continue on a second line
    // instead of being cut at the label's width.
    StatoInvioSchedeNotifica->setWordWrap(true);

    TipoTurismo = sceltaTitolata(f, "TipoTurismo", QStringLiteral("Turismo:"), 120, 760, 1700);
    TipoTurismo->addItems({QStringLiteral("Affari"), QStringLiteral("Balneare"), QStringLiteral("Cicloturismo"),
                           QStringLiteral("Congressuale"), QStringLiteral("Culturale"), QStringLiteral("Enogastronomico"),
                           QStringLiteral("Fieristico"), QStringLiteral("Fitness"), QStringLiteral("Lavoratore"),
                           QStringLiteral("Montagna estiva"), QStringLiteral("Nautico"), QStringLiteral("Parchi Tematici"),
                           QStringLiteral("Parchi/Natura"), QStringLiteral("Religioso"), QStringLiteral("Sci/Sport invernali"),
                           QStringLiteral("Scolastico"), QStringLiteral("Sociale"), QStringLiteral("Sportivo"),
                           QStringLiteral("Termale"), QStringLiteral("Altro")});
    MezzoDiTrasporto = sceltaTitolata(f, "MezzoDiTrasporto", QStringLiteral("Trasporto:"), 1880, 760, 1600);
    MezzoDiTrasporto->addItems({QStringLiteral("Aereo"), QStringLiteral("Auto"), QStringLiteral("Autobus"),
                                QStringLiteral("Barca"), QStringLiteral("Bicicletta"), QStringLiteral("Fly & Drive"),
                                QStringLiteral("Moto"), QStringLiteral("Nave"), QStringLiteral("Roulette/Camper"),
                                QStringLiteral("Treno"), QStringLiteral("Altro")});
    // Adding entries to an empty combo selects the first one. Without this reset a new guest would
    // show "Affari" and "Aereo" as if the operator had chosen them.
    for (QComboBox *c : {TipoTurismo, MezzoDiTrasporto})
        guests::CampiModulo::impostaTesto(c, QString());
    // Wide enough for the longest board, "Pernottamento e Colazione".
    TipoTrattamento = sceltaTitolata(f, "TipoTrattamento", QStringLiteral("Trattamento:"), 3540, 760, 2440);
    LabelListinoTrattamenti = label(f, "LabelListinoTrattamenti", QStringLiteral("Listino:"), 6040, 760, 1600);
    ListinoTrattamenti = scelta(f, "ListinoTrattamenti", 6040, 980, 1600);
    PrezzoTrattamento = casellaTitolata(f, "PrezzoTrattamento", QStringLiteral("Prezzo:"), 7700, 760, 900, 30);
    PrezzoTrattamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PrezzoTrattamento->setToolTip(QStringLiteral("PREZZO TRATTAMENTO AL GIORNO"));
    Command18 = bottone(f, "Command18", QStringLiteral("€"), QStringLiteral("CALCOLA TRATTAMENTO"), 8610, 970);
    ClienteIntestatario = make<QCheckBox>(f, "ClienteIntestatario", QStringLiteral("Intestatario per Ricevuta / Fattura"), 9020,
                                          1000, 3160, 280);

    Command1 = bottone(f, "Command1", QStringLiteral("Nuovo"), QStringLiteral("NUOVO CLIENTE"), 12260, 940, 900);
    Command10 = bottone(f, "Command10", QStringLiteral("Rimuovi"), QStringLiteral("RIMUOVI CLIENTE DALLA PRENOTAZIONE"), 13200, 940,
                        1000);
    // Has no caption when created. Filling its own background lets a colour set in its palette
    // show behind the button.
    Command4 = make<QPushButton>(f, "Command4", QString(), 14240, 940, 720, 340);
    Command4->setAutoFillBackground(true);
    // This button and the next carry the two variants of the icon. They are parked at 0,0 and
    // hidden at once, otherwise they would cover the frame's top left corner.
    CommandInserisciRosso = make<QPushButton>(f, "CommandInserisciRosso", QString(), 0, 0, 300, 300);
    CommandInserisciRosso->setIcon(icona(true));
    CommandInserisciRosso->hide();
    CommandInserisciGrigio = make<QPushButton>(f, "CommandInserisciGrigio", QString(), 0, 0, 300, 300);
    CommandInserisciGrigio->setIcon(icona(false));
    CommandInserisciGrigio->hide();
    // A hidden box used as state: its text holds the selected grid row, and a line edit signals a
    // text change even while it is not visible.
    RigaClienteSelezionato = casella(f, "RigaClienteSelezionato", 0, 0, 300);
    RigaClienteSelezionato->hide();
}

// Builds two frames, both children of the panel: the guest list and the police card options. The
// second is created last, so when shown it lies above the siblings made before it. It ends at
// 4880, just over the list frame at 4920, so the guests can still be clicked while it is open.
void PannelloClienti::buildLista()
{
    auto *f = make<QGroupBox>(this, "FrameListaClienti", 60, 4920, 15060, 2480);
    f->setTitle(QStringLiteral("LISTA CLIENTI"));
    GrigliaAnagrafiche = make<vm::ui::FlexGrid>(f, "GrigliaAnagrafiche", 120, 220, 14820, 1560);
    // The one fixed row holds the titles, which is why line r of the guest list is grid row r + 1
    // throughout the panel.
    GrigliaAnagrafiche->setFixedRows(1);
    GrigliaAnagrafiche->setFixedCols(0);
    // One grid column for each mapped field, so a field's number is also its column number.
    // Titles, widths and colours are all set by that number, and unwanted fields are hidden by
    // zero width rather than left out.
    GrigliaAnagrafiche->setCols(MappaAnagrafiche::Colonne);
    // Only the title row exists at first, meaning an empty guest list.
    GrigliaAnagrafiche->setRows(1);
    // The grid's own highlight is off because coloraRiga and evidenzia paint the cells themselves;
    // a built-in selection would hide the arrival colours.
    GrigliaAnagrafiche->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    GrigliaAnagrafiche->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    GrigliaAnagrafiche->setAllowBigSelection(false);
    // This text is only a placeholder until CalcolaNumeroPersoneInPrenotazione replaces it with
    // the count.
    Label77 = label(f, "Label77", QStringLiteral("N° Persone in Pren.:"), 120, 1860, 1800);
    auto *legenda = label(f, "ShapeArrivati", QString(), 2000, 1880, 240, 200);
    legenda->setAutoFillBackground(true);
    // The swatch colour is written out here, while the arrival cells take theirs from
    // RigaOspite::ColoreArrivato. A change there does not reach this legend, so both must be
    // changed together.
    legenda->setStyleSheet(QStringLiteral("background-color: rgb(135, 150, 190);"));
    label(f, "LabelArrivati", QStringLiteral("Clienti Arrivati"), 2300, 1860, 1450);
    ModalitaSchedaNotifica = make<QCheckBox>(f, "ModalitaSchedaNotifica", QStringLiteral("Schede Notifica"), 3850, 1850, 2000, 280);
    Duplice = opzione(f, "Duplice", QStringLiteral("Duplice"), 5950, 1860, 1050);
    Singolo = opzione(f, "Singolo", QStringLiteral("Singola"), 7050, 1860, 1050);
    // Radio buttons with the same parent exclude each other by default. Both pairs live in this
    // frame, so they need separate groups; otherwise choosing a sort order would clear the choice
    // between Duplice and Singolo.
    coppia(f, Duplice, Singolo);
    OrdinaperCliente = opzione(f, "OrdinaperCliente", QStringLiteral("Ordina per Ragione Sociale"), 120, 2160, 2950);
    OrdinaperInserimento = opzione(f, "OrdinaperInserimento", QStringLiteral("Ordina per Inserimento"), 3150, 2160, 2700);
    coppia(f, OrdinaperCliente, OrdinaperInserimento);
    label(f, "LabelTotalePrezzoTrattamento", QStringLiteral("Totale Trattamenti:"), 10900, 1880, 1900);
    TotalePrezzoTrattamento = casella(f, "TotalePrezzoTrattamento", 12860, 1840, 2100, 30);
    TotalePrezzoTrattamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only, so the total can be set by code but not typed over.
    TotalePrezzoTrattamento->setReadOnly(true);

    FrameStampaSchedeDiNotifica = make<QGroupBox>(this, "FrameStampaSchedeDiNotifica", 60, 3560, 9300, 1320);
    FrameStampaSchedeDiNotifica->setTitle(QStringLiteral("SCHEDE DI NOTIFICA"));
    FrameStampaSchedeDiNotifica->setAutoFillBackground(true);
    label(FrameStampaSchedeDiNotifica, "LabelSchedeNotifica",
          QStringLiteral("Attenzione, selezionare dall'elenco i clienti ai quali si intende stampare la scheda di notifica"), 120, 260,
          9000, 300);
    TipoStampaSchedaNotifica = scelta(FrameStampaSchedeDiNotifica, "TipoStampaSchedaNotifica", 120, 720, 3600);
    // The entries are in place before applicaOpzioni writes the remembered card type into this
    // box.
    TipoStampaSchedaNotifica->addItems(SchedeNotifica::voci());
    StampaModuloArrivo = make<QPushButton>(FrameStampaSchedeDiNotifica, "StampaModuloArrivo", QStringLiteral("STAMPA"), 3900, 680,
                                           1600, 400);
    StampaModuloArrivo->setToolTip(QStringLiteral("STAMPA SCHEDA DI NOTIFICA"));
    Command16 = make<QPushButton>(FrameStampaSchedeDiNotifica, "Command16", QStringLiteral("CHIUDI"), 5600, 680, 1600, 400);
    // Printing and the card type start disabled and the frame hidden, in step with
    // ModalitaSchedaNotifica, which starts unticked. In that state a click on the list goes to
    // SelezioneNormaleCliente and does not select guests for cards.
    StampaModuloArrivo->setEnabled(false);
    TipoStampaSchedaNotifica->setEnabled(false);
    FrameStampaSchedeDiNotifica->hide();
}

} // namespace vm::bookings
