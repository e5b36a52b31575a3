// The beach booking form's save, deletion, deposits and customers grid.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/FatturatoPrenotazioneSpiaggia.h"
#include "beach/ClientiPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/CollegamentoRegistro.h"
#include "core/Clock.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

namespace vm::beach {

using bookings::CampiScheda;
using Esito = RegistrazionePrenotazioneSpiaggia::Esito;
using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// Collects the booking from the form's fields and grids, stores or deletes it through
// m_registrazione, and keeps the customers grid and the customer's register card in step with what
// is stored. Both operations pass along the reading taken at load (m_caricata), so that a change
// made at another workstation comes back as a conflict and not as a silent overwrite. After a save
// the form is refreshed from the stored booking, while after a deletion it closes. The customer's
// card follows the same pattern with its own reading, m_schedaCliente, set by fissaScheda() and
// renewed by scriviScheda().
const char *const kTitoliClienti[ClienteSpiaggia::Colonne] = {
    "Indice",        "IndicePrenotazioneAssociata", "Codice Anagrafica", "Ragione Sociale", "Nome",
    "Cognome",       "Indirizzo",                   "Cap",               "Comune",          "Provincia",
    "Piva",          "Codice Fiscale",              "Cellulare",         "Telefono",        "Fax",
    "Note Cliente",  "Indice Cliente",              "Cliente Intestatario", "IndiceRiga",   "MaschioFemmina"};
// Only the name, the mobile and the telephone are shown.
const int kLarghezzeClienti[ClienteSpiaggia::Colonne] = {0, 0, 0, 2200, 0, 0, 0, 0, 0, 0, 0, 0, 1200, 1200, 0, 0, 0, 0, 0, 0};

// Saving and deleting both ask for this one right, Modifica on the beach area.
bool spiaggiaConsentita(const shared::StatoGlobale &stato)
{
    return shared::ControlloPermessi(stato).consente(shared::ControlloPermessi::Area::Spiaggia, shared::ControlloPermessi::Azione::Modifica);
}

} // namespace

// Takes the booking as it stands on the screen, saved or not. Customers come from the grid and not
// from the customer frame, so a change still in the frame is not included.
PrenotazioneSpiaggia F_PrenotazioneSpiaggia::prenotazione() const
{
    PrenotazioneSpiaggia p;
    TestataPrenotazioneSpiaggia &t = p.testata;
    t.indice = Indice->currentText();
    t.numeroPrenotazione = NumeroPrenotazione->text();
    t.dataPrenotazione = DataPrenotazione->text();
    t.stato = Stato->currentText();
    t.notePrenotazione = NotePrenotazione->text();
    t.riferimento = Riferimento->text();
    t.saldato = Saldato->isChecked();
    t.totaleAcconto = TotaleAcconto->text();
    t.abbuono = Abbuono->text();
    t.totale = Totale->text();
    // Every tab before the add tab is a place.
    for (int k = 1; k < TabArticoli->count() && k <= PrenotazioneSpiaggia::MassimoPosti; ++k)
        p.posti.append(ElencoArticoliPrenotati[std::size_t(k)]);
    // Row 0 holds the headings, so the data starts from 1 in both grids.
    for (int r = 1; r < RigheArt->rows(); ++r) {
        RigaSpiaggia riga;
        for (int c = 0; c < RigaSpiaggia::Colonne; ++c)
            riga[c] = RigheArt->textMatrix(r, c);
        p.righe.append(riga);
    }
    for (int r = 1; r < GrigliaAnagrafiche->rows(); ++r) {
        ClienteSpiaggia cliente;
        // The columns of zero width are read too: they carry the customer's data that the grid
        // does not show.
        for (int c = 0; c < ClienteSpiaggia::Colonne; ++c)
            cliente[c] = GrigliaAnagrafiche->textMatrix(r, c);
        p.clienti.append(cliente);
    }
    return p;
}

// Checks, asks, writes and then refreshes, in that order: until registra() succeeds, a refusal or
// a "No" leaves the stored booking untouched.
void F_PrenotazioneSpiaggia::Registra_Click()
{
    if (!spiaggiaConsentita(m_ctx.stato)) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    // The checks run from left to right and the first that fails skips the others.
    if (!NumeroPrenotazioneCorretto() || !ControllaEsistenzaNumeroPrenotazione() || !ControllaCampi())
        return;
    // The customer changed in the frame is part of the booking shown: it goes into the grid first,
    // with the insertion's own checks, and a refusal there stops the save.
    if (clienteModificato()) {
        Command4_Click();
        // Still modified after the insertion means that the insertion refused it.
        if (clienteModificato())
            return;
    }
    // The customers as they will be stored; the grid stays as shown until the save has gone
    // through, so that a save that stops leaves the selected customer where it was.
    const auto clienti = ClientiPrenotazioneSpiaggia::daRegistrare(prenotazione().clienti, [this] {
        return m_ctx.dialogs.message(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?"),
                                     Buttons::YesNo, Icon::Question)
               == Answer::Yes;
    });
    if (!clienti)
        return;
    // A booking not yet stored is saved without this question, as the second condition is
    // evaluated only when the key exists.
    if (m_registrazione.esiste(chiave())
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"), Buttons::YesNo,
                                 Icon::Question)
               == Answer::No)
        return;

    // prenotazione() reads the total from its field, so the recalculation has to come before it.
    CalcolaTotale_Click();
    PrenotazioneSpiaggia p = prenotazione();
    p.clienti = ClientiPrenotazioneSpiaggia::clienti(clienti->righe);
    // A booking that was never loaded is passed with an empty reading.
    const PrenotazioneSpiaggiaCaricata caricata = m_caricata.value_or(PrenotazioneSpiaggiaCaricata());
    auto esito = m_registrazione.registra(p, caricata, core::Clock::today());
    // What the booking's document billed would change: the document is named, and "No" writes
    // nothing; "Sì" stores the booking, no longer settled.
    while (esito.fatturato) {
        if (m_ctx.dialogs.message(esito.domanda, Buttons::YesNo, Icon::Question, QString(), Answer::No) != Answer::Yes)
            return;
        // The document the operator agreed to is handed back as the consent. If the new attempt
        // still names one, the loop asks again.
        esito = m_registrazione.registra(p, caricata, core::Clock::today(), esito.fatturato);
    }
    // The outcomes other than Registrata return from here, so the code after the switch runs only
    // for a stored booking.
    switch (esito.esito) {
    case Esito::Registrata: break;
    case Esito::NumeroUsato:
        m_ctx.dialogs.message(RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato(), Buttons::Ok, Icon::Critical);
        return;
    case Esito::PostoImpegnato:
        m_ctx.dialogs.message(RegistrazionePrenotazioneSpiaggia::messaggioPostoImpegnato(esito.posto), Buttons::Ok, Icon::Critical);
        return;
    case Esito::AltraPostazione:
        // Another workstation changed or deleted the booking: nothing was written; the typing
        // stays unless the operator asks for the booking as stored (of one deleted nothing is:
        // the form is left on a new booking).
        if (shared::RifiutoAltraPostazione(m_ctx.dialogs, esito.conflitto)) {
            if (esito.conflitto.stato == shared::AltraPostazione::Stato::Cancellata)
                nuovaPrenotazione();
            else
                mostraPrenotazione(chiave());
            TabArticoli_Click();
        }
        return;
    case Esito::NonEseguita: return; // the error routine has told the operator
    }
    // The customer in the frame keeps its row among those stored; one left out is no longer selected.
    const int selezionato = CampiScheda::numero(RigaClienteSelezionato->text());
    // The field holds a grid row, counted from 1, while the list counts from 0. Row 3 is looked up
    // as 2; if that customer is now at position 1, the field gets "2".
    const auto posizione = bookings::SceltaClienti::posizione(*clienti, selezionato - 1);
    // A new booking gets its index from the save, so it is put in the form before the refreshes
    // that follow.
    Indice->setEditText(QString::number(esito.indice));
    AggiornaPrenotazione_Click();
    TabArticoli_Click();
    CaricaStato_Click();
    if (selezionato > 0)
        RigaClienteSelezionato->setText(posizione ? QString::number(*posizione + 1) : QString());
    fissaCliente(); // the frame as saved with the booking
    // The charge frame proposes the total stored now.
    if (!FrameAddebitaConto->isHidden())
        PrezzoDaAddebitare->setText(Totale->text());
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

// Deletes the booking after two confirmations and closes the form. When a room's bill holds its
// charge, a third question is asked between a first attempt and a second one.
void F_PrenotazioneSpiaggia::Cancella_Click()
{
    if (!spiaggiaConsentita(m_ctx.stato)) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    const std::int32_t indice = chiave();
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione nessuna prenotazione da cancellare!"));
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?"),
                              Buttons::YesNo, Icon::Question, QString(), Answer::No)
            == Answer::No
        || m_ctx.dialogs.message(QStringLiteral("Attenzione cancellare la prenotazione?"), Buttons::YesNo, Icon::Question) == Answer::No)
        return;
    // Nothing is deleted that changed or came at another workstation since the booking was loaded
    // (its deposits included): the reload is offered.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // The reading taken at load is used only if it belongs to the index being deleted; otherwise
    // the record is read now, and changes made before this moment cannot be noticed.
    const shared::RecordLetto caricata = m_caricata && m_caricata->letto.chiave() == indice
                                             ? m_caricata->letto
                                             : shared::RecordLetto::leggi(m_db, RecordPrenotazioneSpiaggia::dichiarato(), indice);
    const shared::RigaRecord mostrata = RecordPrenotazioneSpiaggia::testata(prenotazione().testata);
    QString fatturata;
    // This attempt refuses when the charge is already billed and names the bill in fatturata. If
    // that text stays empty, its result is final.
    bool eliminata = m_registrazione.elimina(caricata, mostrata, conflitto, bookings::AddebitoCamera::SeFatturata::Rifiuta, &fatturata);
    // The charge a room booking's closing bill holds is taken off only after the operator's Yes.
    if (!fatturata.isEmpty()) {
        if (m_ctx.dialogs.message(FatturatoPrenotazioneSpiaggia::domandaTogliere(fatturata), Buttons::YesNo, Icon::Question, QString(),
                                  Answer::No)
            != Answer::Yes)
            return;
        // Called without Rifiuta, so the bill no longer stops the deletion; the comparison with
        // the loaded reading is still made.
        eliminata = m_registrazione.elimina(caricata, mostrata, conflitto);
    }
    if (!eliminata) {
        // A failure without a conflict asks nothing here and leaves the form open on the booking.
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto)) {
            mostraPrenotazione(indice);
            TabArticoli_Click();
        }
        return;
    }
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    // The booking is gone: the form closes rather than show it.
    unloadForm();
}

// Deposits are tied to a stored booking, so a zero key is refused.
void F_PrenotazioneSpiaggia::Command6_Click()
{
    if (chiave() == 0) {
        m_ctx.dialogs.message(QStringLiteral("Impossibile associare acconti ad una prenotazione inesistente!"), Buttons::Ok, Icon::Critical);
        return;
    }
    // apriAcconti takes no arguments: the booking's key and type travel in the shared state and
    // must be set before the call.
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = chiave();
    m_ctx.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Spiaggia");
    if (m_ctx.apriAcconti)
        m_ctx.apriAcconti();
}

// Rebuilds the grid from the stored customers, so rows changed but not yet saved are lost. The
// rebuild happens while the grid is hidden.
void F_PrenotazioneSpiaggia::AggiornaAnagrafiche_Click()
{
    GrigliaAnagrafiche->hide();
    // Cut down to the heading row first, so that no old customer remains below it.
    GrigliaAnagrafiche->setRows(1);
    GrigliaAnagrafiche->setCols(ClienteSpiaggia::Colonne);
    GrigliaAnagrafiche->setFixedRows(1);
    GrigliaAnagrafiche->setFixedCols(0);
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    // If the archive does not open or the reading fails, the list is empty and the grid shows only
    // its headings.
    const QList<ClienteSpiaggia> clienti =
        db ? m_ctx.errori.value([&] { return LetturaPrenotazioneSpiaggia(*db).clienti(chiave()); }, QList<ClienteSpiaggia>())
           : QList<ClienteSpiaggia>();
    // One row more than the customers, for the headings: three customers give four rows, and the
    // first goes to row 1.
    GrigliaAnagrafiche->setRows(int(clienti.size()) + 1);
    for (int r = 0; r < clienti.size(); ++r)
        for (int c = 0; c < ClienteSpiaggia::Colonne; ++c)
            GrigliaAnagrafiche->setTextMatrix(r + 1, c, clienti[r][c]);
    for (int c = 0; c < ClienteSpiaggia::Colonne; ++c) {
        GrigliaAnagrafiche->setTextMatrix(0, c, QString::fromLatin1(kTitoliClienti[c]));
        GrigliaAnagrafiche->setColWidth(c, kLarghezzeClienti[c]);
    }
    GrigliaAnagrafiche->show();
}

// Builds a customer from the frame's fields. Columns without a field there, such as Indice and
// IndiceRiga, stay as a new ClienteSpiaggia has them, so the result is not a full copy of the grid
// row.
ClienteSpiaggia F_PrenotazioneSpiaggia::clienteMostrato() const
{
    ClienteSpiaggia c;
    const std::pair<int, QString> celle[] = {
        {ClienteSpiaggia::CodiceAnagrafica, CodiceAnagrafica->text()}, {ClienteSpiaggia::RagSociale, RagSociale->currentText()},
        {ClienteSpiaggia::Nome, Nome->currentText()},                   {ClienteSpiaggia::Cognome, Cognome->currentText()},
        {ClienteSpiaggia::Indirizzo, Indirizzo->text()},                {ClienteSpiaggia::Cap, Cap->text()},
        {ClienteSpiaggia::Comune, Citta->text()},                       {ClienteSpiaggia::Provincia, Provincia->text()},
        {ClienteSpiaggia::Piva, Piva->text()},                          {ClienteSpiaggia::CodiceFiscale, CodiceFiscale->text()},
        {ClienteSpiaggia::Cellulare, Cellulare->text()},                {ClienteSpiaggia::Telefono, Telefono->text()},
        {ClienteSpiaggia::Fax, Fax->text()},                            {ClienteSpiaggia::NoteCliente, NoteCliente->toPlainText()},
        {ClienteSpiaggia::IndiceCliente, IndiceCliente->currentText()},
    };
    for (const auto &[cella, testo] : celle)
        c[cella] = testo;
    // With neither button checked the column is an empty text, not a default choice.
    c[ClienteSpiaggia::MaschioFemmina] = Maschio->isChecked() ? QStringLiteral("Maschio") : Femmina->isChecked() ? QStringLiteral("Femmina") : QString();
    return c;
}

// Records the card as the register has it now together with the values on the screen. It has to be
// called while the frame shows that same customer, because scriviScheda() uses the pair as its
// starting point.
void F_PrenotazioneSpiaggia::fissaScheda()
{
    const std::int32_t indice = CampiScheda::numero(IndiceCliente->currentText());
    m_schedaCliente = {bookings::CollegamentoRegistro(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).letta(indice),
                       ClientiPrenotazioneSpiaggia::valori(clienteMostrato(), indice)};
}

// Writes the customer's card to the register and returns true only if that was done. It repeats as
// long as the operator chooses to overwrite a card changed elsewhere.
bool F_PrenotazioneSpiaggia::scriviScheda(const ClienteSpiaggia &cliente, std::int32_t &indice)
{
    bookings::CollegamentoRegistro registro(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // A local copy: an overwrite that is then cancelled leaves the reading in m_schedaCliente as
    // it was.
    shared::RigheCaricate base = m_schedaCliente.letta;
    for (;;) {
        const bookings::CollegamentoRegistro::Scritta scritta =
            registro.scriviScheda(ClientiPrenotazioneSpiaggia::scheda(), ClientiPrenotazioneSpiaggia::valori(cliente, indice),
                                  ClientiPrenotazioneSpiaggia::nuova(cliente), indice, NonModificareDatiCliente->isChecked(), m_schedaCliente,
                                  base);
        if (!scritta.domanda) {
            // The card just written becomes the new starting point, otherwise the next write would
            // take our own change for someone else's.
            if (scritta.fatto)
                m_schedaCliente = {scritta.letta, ClientiPrenotazioneSpiaggia::valori(cliente, indice)};
            return scritta.fatto;
        }
        switch (shared::ChiediAltraPostazione(m_ctx.dialogs, scritta.domanda->conflitto)) {
        // The next attempt starts from the card as found in the conflict, so only a further change
        // would raise the question again. The break leaves the switch, not the loop.
        case shared::RispostaAltraPostazione::Sovrascrivi: base = scritta.domanda->ora; break;
        // Reloading replaces what was typed with the stored card, so the caller is told that
        // nothing was written.
        case shared::RispostaAltraPostazione::Ricarica: CaricaDatiCliente(); return false;
        case shared::RispostaAltraPostazione::Annulla: return false;
        }
    }
}

} // namespace vm::beach
