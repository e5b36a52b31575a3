// The booking's save and delete, and its reading again when the operator gives up the typing.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/RegistrazionePrenotazioneSala.h"
#include "halls/forms/HallsContext.h"

#include "shared/ControlloPermessi.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

namespace vm::halls {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

void F_PrenotazioneSale::Cancella_Click()
{
    if (!scritturaConsentita())
        return;
    const std::int32_t chiave = indice();
    if (chiave == 0) {
        messaggio(QStringLiteral("Attenzione nessuna prenotazione da cancellare!"));
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?"),
                              Buttons::YesNo, Icon::Question, QString(), Answer::No)
        != Answer::Yes)
        return;
    if (m_prenotazioni.esiste(chiave)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione cancellare la prenotazione?"), Buttons::YesNo, Icon::Question, QString(),
                                 Answer::Yes)
               != Answer::Yes)
        return;
    // Nothing is deleted that changed or came at another workstation since the booking was loaded.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    if (!m_prenotazioni.cancella(letto().letto() ? letto() : m_prenotazioni.leggi(chiave), {}, conflitto)) {
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
            ricaricaPrenotazione();
        return;
    }
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    nuova(); // the booking is gone: nothing to ask about
}

PrenotazioneSala F_PrenotazioneSale::prenotazioneMostrata() const
{
    PrenotazioneSala p;
    TestataSala &t = p.testata;
    t.indice = Indice->text();
    t.numeroPrenotazione = NumeroPrenotazione->text();
    t.dataPrenotazione = DataPrenotazione->text();
    t.notePrenotazione = NotePrenotazione->toPlainText();
    t.totaleAcconto = TotaleAcconto->text();
    t.totale = Totale->text();
    t.abbuono = Abbuono->text();
    t.stato = Stato->currentText();
    t.codiceAzienda = CodiceAzienda->currentText();
    t.cliente = clienteMostrato();
    p.clienteCaricato = m_clienteCaricato;
    p.sale = righe(*Griglia);
    p.accessori = righe(*RigheArt);
    p.riferimenti = righe(*GrigliaRiferimenti);
    p.tipoSel = m_filtroAccessori;
    p.caricata = m_caricata;
    p.letto = letto();
    p.schedaCliente = m_schedaCliente;
    return p;
}

void F_PrenotazioneSale::ricaricaPrenotazione()
{
    // The operator gave up the typing: nothing to ask before the booking as stored, or a new one.
    // A row the operator took out into an entry is back in its grid once the grids are read again:
    // the entries let go of it.
    RicercaSospesa = false;
    PulisciCampiSalePrenotate();
    PulisciCampiAccessori();
    PulisciCampiRiferimenti();
    if (!m_prenotazioni.esiste(indice())) {
        nuova();
        return;
    }
    CaricaPrenotazione();
    caricaGriglie();
    calcolatotali();
    m_record.fissa();
}

void F_PrenotazioneSale::Registra_Click()
{
    if (!scritturaConsentita())
        return;
    RegistrazionePrenotazioneSala registrazione(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    PrenotazioneSala p = prenotazioneMostrata();
    if (const auto rifiuto = registrazione.controlla(p)) {
        messaggio(rifiuto->messaggio, rifiuto->campo);
        return;
    }
    mostraCliente(p.testata.cliente); // the company name composed, a new customer's code
    if (m_prenotazioni.esiste(indice())
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question, QString(), Answer::Yes)
               != Answer::Yes)
        return;
    // What the operator agreed to as the save went: the customer's card as it stood when asked
    // about, the document left without the changes.
    std::optional<shared::RigheCaricate> schedaOra;
    std::optional<FatturatoPrenotazioneSala::Documento> fatturato;
    const auto salva = [&] {
        return registrazione.registra(p, m_ctx.MultiAzienda(), schedaOra ? &*schedaOra : nullptr, fatturato ? &*fatturato : nullptr);
    };
    auto esito = salva();
    while (esito.scheda || esito.fatturato) {
        // What a document made from the booking billed would change: the document is named, and
        // "No" writes nothing.
        if (esito.fatturato) {
            if (m_ctx.dialogs.message(esito.rifiuto.messaggio, Buttons::YesNo, Icon::Question, QString(), Answer::No)
                != Answer::Yes)
                return;
            fatturato = esito.fatturato;
            esito = salva();
            continue;
        }
        // The customer's card changed or deleted elsewhere in what the window would write: asked as
        // the card's own window asks; Yes saves against the card as it stood then.
        switch (shared::ChiediAltraPostazione(m_ctx.dialogs, esito.scheda->conflitto)) {
        case shared::RispostaAltraPostazione::Sovrascrivi:
            schedaOra = esito.scheda->ora;
            esito = salva();
            continue;
        case shared::RispostaAltraPostazione::Ricarica: CaricaDatiCliente(); break;
        case shared::RispostaAltraPostazione::Annulla: break;
        }
        return;
    }
    if (esito.esito == RegistrazionePrenotazioneSala::Esito::AltraPostazione) {
        if (shared::RifiutoAltraPostazione(m_ctx.dialogs, esito.conflitto))
            ricaricaPrenotazione();
        return;
    }
    if (esito.esito == RegistrazionePrenotazioneSala::Esito::Rifiutata) {
        messaggio(esito.rifiuto.messaggio, esito.rifiuto.campo);
        return;
    }
    if (esito.esito != RegistrazionePrenotazioneSala::Esito::Registrata)
        return;
    Indice->setText(p.testata.indice);
    Stato->setEditText(p.testata.stato); // no longer settled, when what a document billed changed
    mostraCliente(p.testata.cliente);
    m_clienteCaricato = p.testata.cliente;
    m_schedaCliente = p.schedaCliente;
    // The booking as stored: the rows with their keys, those added meanwhile elsewhere too (under a
    // type filter, the extras of that type).
    m_letto = std::move(p.letto);
    m_caricata.testata = std::move(p.caricata.testata);
    // The rows out in the entry lines were stored as the grids showed them, without them: what the
    // entries hold is new rows now, and giving them up puts nothing back.
    m_salaFuori.reset();
    m_accessorioFuori.reset();
    m_riferimentoFuori.reset();
    mostraAccessori(std::move(p.caricata.accessori));
    mostraRiferimenti(std::move(p.caricata.riferimenti));
    mostraSale(std::move(p.caricata.sale));
    calcolatotali();
    m_record.fissa();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

} // namespace vm::halls
