/*
 * Runs the life of the booking form: it sets the form up, takes over a booking handed to it,
 * proposes and checks the booking number, applies the user's permissions and asks about unsaved
 * changes on the way out. Form_Load does the main work, in an order that matters: options first,
 * then the booking and its grids under one snapshot, then the lookup lists, and last fissa(),
 * which fixes what later counts as a change. Form_Activate then completes the first showing and
 * repeats the totals and permissions each time the window comes back. The header boxes are read
 * into a TestataPrenotazione by testata() and filled from one by mostraTestata().
 */
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/PannelloClienti.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "core/Clock.h"
#include "db/Database.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using Area = shared::ControlloPermessi::Area;

F_Prenotazione::F_Prenotazione(BookingsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_registrazione(ctx.stato, ctx.errori, ctx.Sky()), m_lettura(ctx.stato, ctx.errori),
      m_elenchi(ctx.stato, ctx.errori), m_totali(ctx.stato, ctx.errori), m_prezzi(ctx.stato, ctx.errori)
{
    // The control pointers hold nothing until the controls are created, so build() has to come
    // before the calls that connect them.
    build();
    connectControls();
    connectCampi();
    buildDocumento();
}

F_Prenotazione::~F_Prenotazione() = default;

// The key is kept as text in the hidden Indice box. An empty box is a new booking, and the callers
// here take 0 to mean that.
std::int32_t F_Prenotazione::chiave() const
{
    return CampiScheda::numero(Indice->currentText());
}

// An empty setting falls back to "Iva", so labels and messages never lack a tax name;
// descrizioneImposta() does the same for the long form.
QString F_Prenotazione::siglaImposta() const
{
    const QString sigla = m_ctx.stato.configurazione.SiglaImposta;
    return sigla.isEmpty() ? QStringLiteral("Iva") : sigla;
}

QString F_Prenotazione::descrizioneImposta() const
{
    const QString descrizione = m_ctx.stato.configurazione.DescrizioneImposta;
    return descrizione.isEmpty() ? QStringLiteral("Iva") : descrizione;
}

void F_Prenotazione::Form_Load()
{
    centreOnScreen();
    // Stays open until Form_Unload. It can be empty when the archive does not open, so it is
    // tested before use.
    m_archivio = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    mostraStampaPdf();
    caricaOpzioniDocumento();
    if (m_ctx.MultiAzienda()) {
        LCodiceAzienda->show();
        CodiceAzienda->show();
        CodiceAzienda->setText(m_ctx.AziendaSelezionata());
    } else {
        // The state takes the room of the hidden company box.
        Stato->resize(CodiceAzienda->geometry().right() + 1 - Stato->x(), Stato->height());
    }
    const vm::DateTime oggi = vm::core::Clock::today();
    DataPrenotazione->setText(oggi.toDateText());
    Data->setText(oggi.toDateText());
    PrimaAttivazione = true;
    Clienti->RigaClienteSelezionato->clear();
    // Done before a booking is loaded: applied later, the default price mode would replace the one
    // set by the load.
    applicaOpzioni();

    DimensionaGrigliaCamerePrenotate_Click();
    CaricaCamerePrenotate();
    NumeroPrenotazione->setText(QString::number(CalcolaNumeroPrenotazione()));

    // The booking handed over is read at one moment of the archive, its grids read again with it.
    std::optional<vm::db::ReadSnapshot> momento;
    if (m_archivio)
        momento.emplace(*m_archivio);
    auto &consegne = m_ctx.stato.consegne;
    if (consegne.IndicePrenotazioneDaAprire != 0) {
        CaricamentoInCorso = true;
        Indice->setEditText(QString::number(consegne.IndicePrenotazioneDaAprire));
        // The hand-over is used once. Left in place, the next opening of the form would load the
        // same booking again.
        consegne.IndicePrenotazioneDaAprire = 0;
        AggiornaPrenotazione_Click();
    }
    Aggiorna_Click();
    AggiornaAnagrafiche_Click();
    // The snapshot ends as soon as the booking and its grids are read; the lookup lists that
    // follow do not need to share its moment.
    momento.reset();
    Clienti->CaricaCapoGruppoFamiglia();
    CaricaStato();
    CaricaComboCamereAssociate();
    CaricamentoInCorso = false;
    RegistrazioneCompletata = true;

    if (m_ctx.stato.configurazione.SkyAbilitato)
        m_ctx.Sky().CheckOutAutomaticoSky();
    // The forms of other areas that are not there keep their buttons disabled.
    Command11->setEnabled(bool(m_ctx.apriPlanning));
    ColoraSaldato();
    CaricaTourOperator();
    ColoraTourOperator();
    ColoraNote();
    // Called directly so that the wake-up button is also set when no booking was handed over.
    Indice_Change();
    // Has to stay last: whatever the steps above wrote into the boxes then belongs to the loaded
    // state, and the operator is not asked to save changes never made.
    fissa();
}

void F_Prenotazione::applicaOpzioni()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    const OpzioniScheda o = OpzioniScheda::leggi(variabili);
    ListinoCamere->setEditText(o.listinoCamere);
    StampaNote->setChecked(o.stampaNote);
    // Choosing the option applies its price mode, as a click does.
    (o.prezziAPersona ? PrezziAPersona : PrezziACamera)->setChecked(true);
    // setChecked() emits no signal when the button is checked already, so the price list is set
    // here explicitly and does not depend on one.
    SettaListinoPrezzi();
    Clienti->applicaOpzioni(o);
}

void F_Prenotazione::Form_Activate()
{
    // The stored totals shown again are no part of the booking's record: a booking changed before a
    // visit to another window is still changed when the operator comes back, and no more.
    if (chiave() != 0)
        calcolatotali();
    // On the first showing, a booking with exactly one room and a readable stay has that room and
    // its dates proposed for the first guest, with the cursor in the guest type. With two rooms or
    // none there is no single answer, so nothing is proposed; the flag is cleared either way.
    if (PrimaAttivazione) {
        const RigheCamere &camere = m_scheda.camere;
        if (camere.conteggio() == 1 && camere.soggiorno(0)) {
            Clienti->proponiCamera(camere.cella(0, RigheCamere::NroCamera), camere.cella(0, RigheCamere::DataArrivo),
                                   camere.cella(0, RigheCamere::DataPartenza));
            Clienti->TipoDiAlloggiato->setFocus();
            Clienti->TipoDiAlloggiato->lineEdit()->selectAll();
        }
        PrimaAttivazione = false;
    }
    // Runs after Form_Load, which may have enabled the planning button that this call has to
    // disable again.
    SettaPermessiUtente();
}

void F_Prenotazione::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_archivio.reset();
}

void F_Prenotazione::Fine_Click()
{
    if (!confirmLeave())
        return;
    // Reset once leaving is settled; an operator who chooses to stay keeps the mode as it was.
    m_ctx.stato.consegne.ModalitaAggiuntaCamera = false;
    unloadForm();
}

// Returns true when the form may go on and leave or replace the booking. A user with read-only
// access is not asked, since the save button is disabled for them.
bool F_Prenotazione::VerificaModificato()
{
    const shared::ControlloPermessi permessi(m_ctx.stato);
    if (!permessi.amministratore() && permessi.soloLettura(Area::Prenotazioni))
        return true;
    // "Annulla" goes back to the booking.
    return askToSave(m_ctx.dialogs, QStringLiteral("Salvare le modifiche apportate?"), Icon::Critical, [this] {
        // Registra_Click returns nothing, so its outcome is read from RegistrazioneCompletata; a
        // save that did not complete gives false and the booking stays on screen.
        Registra_Click();
        return RegistrazioneCompletata;
    });
}

// Proposes the next number for today's date, falling back to 1 when the archive cannot be opened
// or read. It reserves nothing: ControllaEsistenzaNumeroPrenotazione is what tests whether the
// number is free.
std::int32_t F_Prenotazione::CalcolaNumeroPrenotazione()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return 1;
    return m_ctx.errori.value([&] { return NumerazionePrenotazioni(*db).prossimo(vm::core::Clock::today()); }, std::int32_t(1));
}

bool F_Prenotazione::ControllaEsistenzaNumeroPrenotazione()
{
    // The booking's number is a whole number from 1, as its Long field holds it; written back
    // plainly, so that the number checked and stored is the one typed ("1.000" is 1000, never 1).
    const std::optional<double> numero = shared::LeggiNumeroBox(
        NumeroPrenotazione, QStringLiteral("N.ro"), shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong), m_ctx.dialogs);
    if (!numero)
        return false;
    if (const QString semplice = QString::number(qint64(*numero)); NumeroPrenotazione->text() != semplice)
        NumeroPrenotazione->setText(semplice);
    // testata() reads the number from its box, so this test must follow the rewriting above: for
    // "1.000" typed, 1000 is looked up.
    if (m_registrazione.numeroLibero(testata()))
        return true;
    m_ctx.dialogs.message(RegistrazionePrenotazione::messaggioNumeroUsato(), Buttons::Ok, Icon::Critical);
    return false;
}

// It only disables and never enables, so buttons taken away here stay off until other code turns
// them on. Administrators pass untouched.
void F_Prenotazione::SettaPermessiUtente()
{
    const shared::ControlloPermessi permessi(m_ctx.stato);
    if (permessi.amministratore())
        return;
    if (permessi.soloLettura(Area::Prenotazioni)) {
        for (QPushButton *b : {Registra, Cancella, Clienti->Command4, Clienti->Command10, Command6})
            b->setEnabled(false);
    }
    if (!permessi.consente(Area::Documenti, shared::ControlloPermessi::Azione::Modifica))
        Command2->setEnabled(false); // no document is written for a user who may not write them
    if (!permessi.consente(Area::Planning))
        Command11->setEnabled(false);
}

// Wake-up calls belong to a stored booking: the button needs a key other than 0 and a form to
// open. Without the permission the method returns early and leaves the button as it is.
void F_Prenotazione::Indice_Change()
{
    const shared::ControlloPermessi permessi(m_ctx.stato);
    if (!permessi.amministratore() && !m_ctx.stato.permessi.PermessoSveglie)
        return;
    CSveglie->setEnabled(chiave() != 0 && bool(m_ctx.apriSveglie));
}

// Empties the header and the guest and extras lists, while the number and date boxes keep their
// text.
void F_Prenotazione::PulisciCampi()
{
    Indice->setEditText(QString());
    NotePrenotazione->clear();
    Abbuono->clear();
    Totale->clear();
    Stato->setEditText(QString());
    RiferimentoNumero->clear();
    RiferimentoData->clear();
    RiferimentoDoc->clear();
    CodiceTourOperator->setEditText(QString());
    TourOperator->setEditText(QString());
    Clienti->PulisciCampiCliente();
    PulisciCampiListaCamere(); // a room line taken out of the grid goes with its booking
    PulisciCampiAccessori();
    // The rows are emptied before mostra() redraws from them; the extras below follow the same
    // order, data first and then the grid.
    Clienti->righe().righe().svuota();
    Clienti->mostra();
    Clienti->PulisciGrigliaAnagrafiche();
    m_scheda.accessori = RigheAccessori();
    mostraAccessori();
    PulisciGrigliaAccessori();
}

// Collects the header as typed, with no conversion, so dates and amounts are still raw text and
// whoever receives the result has to parse them.
TestataPrenotazione F_Prenotazione::testata() const
{
    TestataPrenotazione t;
    t.indice = Indice->currentText();
    t.numeroPrenotazione = NumeroPrenotazione->text();
    t.dataPrenotazione = DataPrenotazione->text();
    t.notePrenotazione = NotePrenotazione->toPlainText();
    t.listinoCamere = ListinoCamere->currentText();
    t.totaleAcconto = TotaleAcconto->text();
    t.totale = Totale->text();
    t.abbuono = Abbuono->text();
    t.stato = Stato->currentText();
    t.saldato = Saldato->isChecked();
    t.riferimentoDoc = RiferimentoDoc->text();
    t.riferimentoData = RiferimentoData->text();
    t.riferimentoNumero = RiferimentoNumero->text();
    t.codiceTourOperator = CodiceTourOperator->currentText();
    t.tourOperator = TourOperator->currentText();
    t.prezziACamera = PrezziACamera->isChecked();
    t.prezziAPersona = PrezziAPersona->isChecked();
    t.prenotazioneChiusa = PrenotazioneChiusa->isChecked();
    t.codiceAzienda = CodiceAzienda->text();
    return t;
}

// Not the full reverse of testata(): the key, the price list and the two totals are not written
// here, so a caller that needs them shown must set them itself.
void F_Prenotazione::mostraTestata(const TestataPrenotazione &t)
{
    DataPrenotazione->setText(t.dataPrenotazione);
    NumeroPrenotazione->setText(t.numeroPrenotazione);
    NotePrenotazione->setPlainText(t.notePrenotazione);
    Abbuono->setText(t.abbuono);
    // Written as text and not picked from the list, so a stored state that the list no longer
    // offers still shows.
    Stato->setEditText(t.stato);
    Saldato->setChecked(t.saldato);
    RiferimentoData->setText(t.riferimentoData);
    RiferimentoNumero->setText(t.riferimentoNumero);
    RiferimentoDoc->setText(t.riferimentoDoc);
    CodiceTourOperator->setEditText(t.codiceTourOperator);
    TourOperator->setEditText(t.tourOperator);
    (t.prezziAPersona ? PrezziAPersona : PrezziACamera)->setChecked(true);
    SettaListinoPrezzi();
    PrenotazioneChiusa->setChecked(t.prenotazioneChiusa);
    CodiceAzienda->setText(t.codiceAzienda);
}

} // namespace vm::bookings
