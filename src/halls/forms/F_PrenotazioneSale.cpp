/*
 * Runs the life of the hall booking window: connecting its buttons, opening on a new or a
 * handed-over booking, browsing, emptying, and asking before changes are lost. To load a booking,
 * its key goes into Indice, CaricaPrenotazione reads it into m_letto, mostraTestata fills the
 * header and customer, and caricaGriglie then fills the grids and works out the total.
 * m_record.fissa() comes after the fields are filled, because it marks what they hold as the
 * unchanged state that later edits are compared with. The customer has a baseline of its own, set
 * by clienteCaricato and emptied by PulisciCampiCliente.
 */
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/CaricamentoSala.h"
#include "halls/RecordPrenotazioneSala.h"

#include "halls/RegistrazionePrenotazioneSala.h"
#include "halls/TipologieSale.h"
#include "halls/forms/CampoRifiutato.h"
#include "halls/forms/HallsContext.h"

#include "bookings/forms/F_Acconti.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/FormControls.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace vm::halls {

using rooms::LetturaCampi;
using vm::ui::Buttons;
using vm::ui::Icon;

F_PrenotazioneSale::F_PrenotazioneSale(HallsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_prenotazioni(ctx.stato, ctx.errori)
{
    // Has to run first: the connections below use the controls it creates, and connectAccessori
    // also uses m_tasti, which build() sets at its end.
    build();
    connectControls();
    connectKeys();
    connectCliente();
    connectAccessori();
    // Commands served by other windows stay disabled until the program plugs them in.
    Command5->setEnabled(bool(m_ctx.apriPlanningSale));
    Anteprima->setEnabled(bool(m_ctx.stampaPrenotazione));
    Command1->setEnabled(bool(m_ctx.creaDocumento));
    if (m_ctx.costruisciFrameCreaDoc)
        m_ctx.costruisciFrameCreaDoc(*this, *FrameCreaDoc);
    // The booking: header, customer, notes, discount and the three grids; not the entry lines,
    // which are no part of it until put in, nor the totals worked out from it. The grids are
    // compared as the save takes them, with what they showed when loaded: the extras' type filter
    // shows other rows of the same booking, no change of it.
    m_record.aggiungi({Indice, NumeroPrenotazione, DataPrenotazione, Stato, CodiceAzienda, CodiceAnagrafica, RagSociale, Cognome, Nome,
                       Indirizzo, Cap, Citta, Provincia, Piva, CodiceFiscale, NoteCliente, NotePrenotazione, Abbuono});
    // The three lambdas read m_caricata when they are called, so a later load changes what the
    // grids are compared with and nothing has to be registered again.
    m_record.aggiungi([this] { return diversaDa(*Griglia, m_caricata.sale); });
    m_record.aggiungi([this] { return diversaDa(*RigheArt, m_caricata.accessori); });
    m_record.aggiungi([this] { return diversaDa(*GrigliaRiferimenti, m_caricata.riferimenti); });
}

void F_PrenotazioneSale::connectControls()
{
    connect(Registra, &QPushButton::clicked, this, &F_PrenotazioneSale::Registra_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F_PrenotazioneSale::Nuovo_Click);
    connect(Cancella, &QPushButton::clicked, this, &F_PrenotazioneSale::Cancella_Click);
    connect(Fine, &QPushButton::clicked, this, &F_PrenotazioneSale::Fine_Click);
    connect(Avanti, &QPushButton::clicked, this, &F_PrenotazioneSale::Avanti_Click);
    connect(Indietro, &QPushButton::clicked, this, &F_PrenotazioneSale::Indietro_Click);
    connect(Command6, &QPushButton::clicked, this, &F_PrenotazioneSale::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &F_PrenotazioneSale::Command5_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_PrenotazioneSale::CAzienda_Click);
    // QComboBox::activated is emitted for a choice by the user, not for setEditText, so showing a
    // loaded booking's company does not start this handler.
    connect(CodiceAzienda, &QComboBox::activated, this, [this] {
        if (m_ctx.codiceAziendaClick)
            m_ctx.codiceAziendaClick(*this);
    });
    // The constructor looked at the callback once to enable the button; it is tested again at the
    // click, so an empty one does nothing.
    connect(Anteprima, &QPushButton::clicked, this, [this] {
        if (m_ctx.stampaPrenotazione)
            m_ctx.stampaPrenotazione(*this);
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (m_ctx.creaDocumento)
            m_ctx.creaDocumento(*this);
    });
    connect(InsSala, &QPushButton::clicked, this, &F_PrenotazioneSale::InsSala_Click);
    connect(Command2, &QPushButton::clicked, this, &F_PrenotazioneSale::Command2_Click);
    connect(Griglia, &vm::ui::FlexGrid::dblClick, this, &F_PrenotazioneSale::Griglia_DblClick);
    connect(Ins, &QPushButton::clicked, this, &F_PrenotazioneSale::Ins_Click);
    connect(Command3, &QPushButton::clicked, this, &F_PrenotazioneSale::Command3_Click);
    connect(Command12, &QPushButton::clicked, this, &F_PrenotazioneSale::Command12_Click);
    connect(TipoSel, &QComboBox::activated, this, &F_PrenotazioneSale::TipoSel_Click);
    connect(RigheArt, &vm::ui::FlexGrid::dblClick, this, &F_PrenotazioneSale::RigheArt_DblClick);
    connect(InsRiferimenti, &QPushButton::clicked, this, &F_PrenotazioneSale::InsRiferimenti_Click);
    connect(Command4, &QPushButton::clicked, this, &F_PrenotazioneSale::PulisciCampiRiferimenti);
    connect(GrigliaRiferimenti, &vm::ui::FlexGrid::dblClick, this, &F_PrenotazioneSale::GrigliaRiferimenti_DblClick);
}

// Zero stands for a booking that has no stored key: letto() and Form_Activate both test for it.
std::int32_t F_PrenotazioneSale::indice() const
{
    return LetturaCampi::indice(Indice->text());
}

// `campo` is the control's name as text, such as "DataPrenotazione"; the message comes first and
// the field is dealt with after it.
void F_PrenotazioneSale::messaggio(const QString &testo, const QString &campo)
{
    m_ctx.dialogs.message(testo, Buttons::Ok, Icon::Critical);
    campoRifiutato(*this, campo);
}

void F_PrenotazioneSale::Form_Load()
{
    centreOnScreen();
    connectCampiSala();
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        FMultiAzienda->show();
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    } else {
        FMultiAzienda->hide();
    }
    // Date and number are proposed before a handed-over booking is looked for: mostraTestata
    // overwrites them when it finds a header, and they stay when it does not.
    DataPrenotazione->setText(vm::core::Clock::today().toDateText());
    NumeroPrenotazione->setText(QString::number(CalcolaNumeroPrenotazione()));
    const QString intervallo = m_ctx.stato.configurazione.IntervalloSale;
    Label10->setText(QStringLiteral("Intervalli da: ") + (intervallo.isEmpty() ? QStringLiteral("1 Ora") : intervallo));
    // A reference, so that the exchange below clears the shared value itself. With 42 waiting,
    // Indice shows 42 and the shared value becomes 0, and the next opening does not load the same
    // booking again.
    auto &daAprire = m_ctx.stato.consegne.IndicePrenotazioneSalaDaAprire;
    if (daAprire != 0) {
        // While this is set Descrizione_Change returns at once, so filling the window starts no
        // search in the extras price list.
        RicercaSospesa = true;
        Indice->setText(QString::number(std::exchange(daAprire, 0)));
        CaricaPrenotazione();
    }
    caricaGriglie();
    RicercaSospesa = false;
    BloccaClickRigheArt = false;
    BloccaClickGriglia = false;
    // Last, so that the proposed date, number and company count as the unchanged state: a window
    // opened and closed untouched has no changes to ask about.
    m_record.fissa();
}

// Runs at each activation, not just the first: a stored booking gets its totals worked out again,
// and the user's permissions are applied anew.
void F_PrenotazioneSale::Form_Activate()
{
    if (indice() != 0)
        calcolatotali();
    SettaPermessiUtente();
}

// The total comes last because it is made from the sums of the hall and extras grids, which the
// calls before it fill.
void F_PrenotazioneSale::caricaGriglie()
{
    Aggiorna_Click();
    AggiornaGrigliaRiferimenti_Click();
    AggiornaGrigliaSale_Click();
    CalcolaTotale_Click();
}

// Fills the boxes and nothing else. What the customer is later compared with is set by
// clienteCaricato, so a caller that loads a customer needs both.
void F_PrenotazioneSale::mostraCliente(const ClienteSala &c)
{
    IndiceCliente->setEditText(c.indiceCliente);
    CodiceAnagrafica->setText(c.codiceAnagrafica);
    RagSociale->setEditText(c.ragSociale);
    Nome->setEditText(c.nome);
    Cognome->setEditText(c.cognome);
    Indirizzo->setText(c.indirizzo);
    Cap->setText(c.cap);
    Citta->setText(c.comune);
    Provincia->setText(c.provincia);
    Piva->setText(c.piva);
    CodiceFiscale->setText(c.codiceFiscale);
    NoteCliente->setPlainText(c.note);
}

// The values are matched to ClienteSala by position. Most are plain strings, so two of them
// swapped would still compile and put one field's text into another.
ClienteSala F_PrenotazioneSale::clienteMostrato() const
{
    return {IndiceCliente->currentText(), CodiceAnagrafica->text(), RagSociale->currentText(), Nome->currentText(), Cognome->currentText(),
            Indirizzo->text(),
            Cap->text(), Citta->text(), Provincia->text(), Piva->text(), CodiceFiscale->text(), NoteCliente->toPlainText()};
}

// The reading counts only while its key is the one in Indice. With 12 read and Indice emptied for
// a new booking, the answer is the empty reading, although m_letto may still hold 12.
const shared::RecordLetto &F_PrenotazioneSale::letto() const
{
    // Static, because the method returns a reference that has to outlive the call.
    static const shared::RecordLetto nessuno;
    return m_letto.letto() && m_letto.chiave() == indice() && indice() != 0 ? m_letto : nessuno;
}

// Keeps the registry card together with the fields as they were at the same moment; calling it
// later, after edits, would turn those edits into the loaded state.
void F_PrenotazioneSale::clienteCaricato(const ClienteSala &cliente)
{
    m_clienteCaricato = cliente;
    m_schedaCliente = {m_prenotazioni.schedaCliente(rooms::LetturaCampi::intero(cliente.indiceCliente)),
                       RecordPrenotazioneSala::cliente(cliente)};
}

void F_PrenotazioneSale::CaricaPrenotazione()
{
    // The whole booking in one reading: the grids are filled from it.
    mostraTestata(m_prenotazioni.leggi(indice()));
}

// A reading that found nothing, or that belongs to another key, is dropped with the window and its
// baseline untouched: with 12 shown, a reading of 15 changes nothing.
void F_PrenotazioneSale::riletta(shared::RecordLetto letto)
{
    // The window showed the booking as loaded, which the command's write found stored: shown again
    // from the reading made there, the entry lines left as they are.
    if (!letto.trovato() || letto.chiave() != indice())
        return;
    mostraTestata(std::move(letto));
    caricaGriglie();
    calcolatotali();
    m_record.fissa();
}

// The new reading replaces m_letto before the header is looked at. If it gives no header, the
// boxes keep their text, but the reading and m_caricata.testata are already the new ones.
void F_PrenotazioneSale::mostraTestata(shared::RecordLetto letto)
{
    m_letto = std::move(letto);
    m_caricata.testata = m_letto.righeTestata();
    const std::optional<TestataSala> t = CaricamentoSala::testataDa(m_letto);
    if (!t)
        return;
    DataPrenotazione->setText(t->dataPrenotazione);
    NumeroPrenotazione->setText(t->numeroPrenotazione);
    NotePrenotazione->setPlainText(t->notePrenotazione);
    Abbuono->setText(t->abbuono);
    Stato->setEditText(t->stato);
    mostraCliente(t->cliente);
    clienteCaricato(t->cliente);
    CodiceAzienda->setEditText(t->codiceAzienda);
}

// The year comes from the clock, not from the date typed in DataPrenotazione.
std::int32_t F_PrenotazioneSale::CalcolaNumeroPrenotazione() const
{
    return m_prenotazioni.CalcolaNumeroPrenotazione(vm::core::Clock::today().year());
}

bool F_PrenotazioneSale::ControllaCampi()
{
    if (shared::LeggiData(DataPrenotazione->text()))
        return true;
    messaggio(QString::fromUtf8(RegistrazionePrenotazioneSala::MessaggioData), QStringLiteral("DataPrenotazione"));
    return false;
}

void F_PrenotazioneSale::DataPrenotazione_LostFocus()
{
    QString testo = DataPrenotazione->text();
    DataPrenotazione->setText(shared::NormalizzaData(testo, m_ctx.avvisi));
}

void F_PrenotazioneSale::DataPrenotazione_DblClick()
{
    scegliData(*DataPrenotazione);
}

// The neighbour is looked for before the question, so at the end of the list nothing is asked and
// just the totals are worked out again. They follow caricaPassando's new baseline without harm,
// since the total boxes are not among the fields m_record compares.
void F_PrenotazioneSale::Avanti_Click()
{
    if (const auto trovata = m_prenotazioni.scorri(indice(), true)) {
        if (!confirmLeave())
            return;
        caricaPassando(*trovata);
    }
    calcolatotali();
}

// Same course as Avanti_Click, with `false` asking for the other direction.
void F_PrenotazioneSale::Indietro_Click()
{
    if (const auto trovata = m_prenotazioni.scorri(indice(), false)) {
        if (!confirmLeave())
            return;
        caricaPassando(*trovata);
    }
    calcolatotali();
}

void F_PrenotazioneSale::caricaPassando(std::int32_t chiave)
{
    pulisciCampiInserimento();
    // The key must be in the box before CaricaPrenotazione, which takes the booking to read from
    // indice().
    Indice->setText(QString::number(chiave));
    CaricaPrenotazione();
    caricaGriglie();
    m_record.fissa();
}

void F_PrenotazioneSale::pulisciCampiInserimento()
{
    PulisciCampiSalePrenotate();
    PulisciCampiAccessori();
    PulisciCampiRiferimenti();
}

void F_PrenotazioneSale::PulisciCampi()
{
    for (QLineEdit *e : {Indice, NumeroPrenotazione, DataPrenotazione, Abbuono, TotaleAcconto, Totale})
        e->clear();
    // Emptying the text keeps the combo's list of choices; clear() would remove the items too.
    Stato->setEditText(QString());
    NotePrenotazione->clear();
    CodiceAzienda->setEditText(QString());
}

// Both baselines go with the boxes, or the next customer would be compared with the one just
// removed.
void F_PrenotazioneSale::PulisciCampiCliente()
{
    mostraCliente({});
    m_clienteCaricato = {};
    m_schedaCliente = {};
}

void F_PrenotazioneSale::Nuovo_Click()
{
    if (confirmLeave())
        nuova();
}

// Asks nothing itself: Nuovo_Click settles unsaved changes before calling it.
void F_PrenotazioneSale::nuova()
{
    m_letto = {};
    PulisciCampi();
    PulisciCampiCliente();
    pulisciCampiInserimento();
    DataPrenotazione->setText(vm::core::Clock::today().toDateText());
    NumeroPrenotazione->setText(QString::number(CalcolaNumeroPrenotazione()));
    // The grids are refreshed after m_letto and Indice are emptied, so they load as those of a
    // booking without a key.
    Aggiorna_Click();
    AggiornaGrigliaRiferimenti_Click();
    AggiornaGrigliaSale_Click();
    m_record.fissa();
}

void F_PrenotazioneSale::Fine_Click()
{
    close(); // the close button's way, with its question
}

// The save is passed as a callback, leaving it to the shared question whether Registra_Click runs.
bool F_PrenotazioneSale::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Sale, m_record,
                                     [this] { Registra_Click(); });
}

} // namespace vm::halls
