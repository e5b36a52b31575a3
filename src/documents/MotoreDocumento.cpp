/*
 * Moves documents between the archive and the form's model `doc`, and serves the requests of other
 * forms. Loading by key, starting a new document and finding one by number go through carica,
 * which settles unsaved changes, checks the key, empties the model and fills it again. The reading
 * it made (m_letto) and the key (m_caricata) stay behind; the delete and ComeCaricato compare the
 * archive with them to notice changes made elsewhere. DocumentoModificato and ConMessaggi in the
 * model steer the questions, so the point at which a method changes them matters.
 */
#include "documents/MotoreDocumento.h"

#include "documents/AccontiDocumento.h"
#include "documents/ArchivioDocumento.h"
#include "documents/CalcoloDocumento.h"
#include "documents/ControlloCorpo.h"
#include "documents/DialoghiDocumento.h"
#include "documents/NumerazioneDocumenti.h"
#include "documents/PagamentiDocumento.h"
#include "documents/PagamentiDocumentoDopoScrittura.h"
#include "documents/RecordDocumento.h"
#include "documents/RigheRicordate.h"
#include "documents/TerminiPagamento.h"
#include "documents/ValoriDocumento.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "db/Database.h"

namespace vm::documents {

namespace {

using Icona = shared::Avvisi::Icona;
using R = RighePagamenti;

// Matches the two order types exactly. They get the destination mark on load and a second question
// on delete.
bool ordine(const QString &tipo)
{
    return tipo == QLatin1String("Ordine da Cliente") || tipo == QLatin1String("Ordine a Fornitore");
}

// Gives ConMessaggi back the value it had when the operation began.
class RipristinaMessaggi
{
public:
    // Copies the value now, so the object must be built before ConMessaggi is changed. It keeps a
    // reference, so the flag must outlive it.
    explicit RipristinaMessaggi(bool &conMessaggi) : m_conMessaggi(conMessaggi), m_prima(conMessaggi) {}
    // Runs on each way out of the scope, early returns included.
    ~RipristinaMessaggi() { m_conMessaggi = m_prima; }
    // A copy would write the old value back a second time, at the end of its own scope.
    RipristinaMessaggi(const RipristinaMessaggi &) = delete;
    RipristinaMessaggi &operator=(const RipristinaMessaggi &) = delete;

private:
    bool &m_conMessaggi;
    bool m_prima;
};

} // namespace

MotoreDocumento::MotoreDocumento(shared::StatoGlobale &stato, shared::GestoreErrori &errori, DialoghiDocumento &dialoghi)
    : m_stato(stato), m_errori(errori), m_dialoghi(dialoghi)
{
}

// Hands over the current VAT table and edit mark before each use, since both can change between
// calls. Go through this method rather than use m_ricordate directly where lines are made or
// checked.
RigheRicordate &MotoreDocumento::ricordate()
{
    m_ricordate.impostazioni(m_stato.fattura.AliquoteIva, doc.MarcaCella);
    return m_ricordate;
}

void MotoreDocumento::CalcolaFatt()
{
    CalcoloDocumento(m_stato.fattura.AliquoteIva, m_stato.configurazione.SiglaImposta).CalcolaFatt(doc, &ricordate());
}

void MotoreDocumento::AggiornaTabellaIva()
{
    CalcoloDocumento(m_stato.fattura.AliquoteIva, m_stato.configurazione.SiglaImposta).AggiornaTabellaIva(doc);
}

void MotoreDocumento::Controlla_Corpo_Fattura()
{
    // The qualified name picks the free function of the namespace; a plain call would find this
    // method instead.
    documents::Controlla_Corpo_Fattura(doc, AliquoteIva(m_stato.fattura.AliquoteIva), &ricordate());
}

EsitoCaricamento MotoreDocumento::Aggiorna_Click()
{
    return carica(nullptr);
}

// The date, the number and the archive are checked before the model is emptied, so a mistyped key
// leaves the shown content and m_caricata in place. Past that point the old content is gone, and a
// key without a header ends as an empty form with the result NonRegistrato.
EsitoCaricamento MotoreDocumento::carica(shared::RecordLetto *letto, const PagamentiDocumentoDopoScrittura *dopo)
{
    if (doc.DocumentoModificato && !ModificareDoc())
        return EsitoCaricamento::Fermato;
    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    if (!data) {
        m_dialoghi.messaggio(QStringLiteral("Data non Corretta"), Icona::Nessuna);
        return EsitoCaricamento::DataNonCorretta;
    }
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    if (!numero) {
        m_dialoghi.messaggio(QStringLiteral("N.ro non corretto"), Icona::Nessuna);
        return EsitoCaricamento::NumeroNonCorretto;
    }
    // Held for the whole load, so that every look-up below shares one connection.
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return EsitoCaricamento::Fermato;
    const ChiaveDocumento chiave{doc.TipoDoc, *data, *numero};
    // Set before it is known whether the key has a document: a new document also counts as loaded
    // under its key, and ComeCaricato later checks whether one was stored there meanwhile.
    m_caricata = chiave;
    // What the save found beside the document it hands over, for this very key.
    if (dopo && !(dopo->chiave && dopo->chiave->TipoDoc == chiave.TipoDoc && dopo->chiave->DataDoc == chiave.DataDoc
                  && dopo->chiave->NroDoc == chiave.NroDoc))
        dopo = nullptr;

    doc.ChiaveConsegnata.reset();
    // The lines shown until now: those a stored line read again gives back are taken over.
    std::vector<RigaFatt> prima = std::move(doc.RigheFatt);
    // Must follow the move above: pulisci_campi empties RigheFatt, and no earlier lines would be
    // left to take over.
    doc.pulisci_campi();
    bool trovato = false;
    // Emptied first, so that a failed reading does not leave the previous document's record paired
    // with the new key.
    m_letto = shared::RecordLetto();
    RigheRicordate &righeRicordate = ricordate();
    // The record and what the form shows beside it, read at one moment.
    std::optional<vm::db::ReadSnapshot> momento;
    // The snapshot can be left out only when the save handed over the record and all three
    // findings: the settlement state, the payment term and the number clash. If one is missing,
    // the archive is read again below.
    if (!letto || !dopo || !dopo->statoPagamenti || !dopo->termine || !dopo->messaggioNumeroNelGruppo)
        momento.emplace(*db);
    m_errori.step([&] {
        // What the save compares is what the form shows: one reading of both.
        m_letto = letto ? std::move(*letto) : RecordDocumento::leggi(*db, chiave);
        trovato = ArchivioDocumento::leggiTestata(m_letto.righeTestata(), m_letto.chiave(), doc);
        // The lines as the body check leaves them, made from the reading in one pass; a reading of
        // its own is of the moment of its stamp (a reading of the save's, of several moments).
        const vm::db::ArchiveStamp archiviate = letto ? vm::db::ArchiveStamp() : m_letto.momento();
        // Without a header the grid stays empty, as pulisci_campi left it.
        if (trovato)
            documents::Controlla_Corpo_Letto(doc, m_letto.righeTabella(0), AliquoteIva(m_stato.fattura.AliquoteIva),
                                             &righeRicordate, &prima, archiviate);
    });
    // No document was found, so lines remembered from an earlier one must not serve for this key.
    if (!trovato)
        righeRicordate.dimentica();

    // What the form shows beside the record, read at its moment, and kept for the save's checks.
    const PagamentiDocumentoLetti::Accanto accanto = m_accanto.leggi(
        *db, m_stato, m_errori, chiave, doc.Pagamento, dopo, momento && !letto && m_letto.letto() ? &m_letto.momento() : nullptr);
    const PagamentiDocumento::StatoPagamenti &statoPagamenti = accanto.stato;
    // Only the value 1 counts as paid; any other leaves the box clear.
    const bool pagato = statoPagamenti.saldato == 1;
    // The settlement state decides over the value the model carries. The amounts follow only when
    // the box turns to paid and the option is on: with a total of 122, the paid amount becomes 122
    // as currency text and the unpaid one is emptied.
    if (pagato != doc.Pagato) {
        doc.Pagato = pagato;
        if (pagato && doc.StampaStatoPagamento) {
            doc.TotalePagato = shared::FormattaValuta(Numero(doc.txtTotale));
            doc.TotaleNonPagato.clear();
        }
    }
    // Zero locks the paid box; any other value lets it change.
    doc.PagatoAbilitato = statoPagamenti.soloRate != 0;
    doc.PagamentoInTabella = accanto.termineInTabella;
    doc.MessaggioNumeroNelGruppo = accanto.messaggioNumeroNelGruppo;
    // Releases the snapshot once the last archive reading is done; the steps below work on the
    // model.
    momento.reset();
    doc.NumeroDoppioNelGruppo = !doc.MessaggioNumeroNelGruppo.isEmpty();
    // The boxes are joined and trimmed together, so one filled box is enough and boxes holding
    // only blanks count as empty.
    doc.DestinazioneOrdine =
        ordine(doc.TipoDoc)
        && !(doc.BoDestRagSociale + doc.BoDestIndirizzo + doc.BoDestCap + doc.BoDestCitta + doc.BoDestPr).trimmed().isEmpty();
    // pulisci_campi emptied the summary's amount rows, so they are worked out again from the
    // loaded model.
    AggiornaTabellaIva();
    // Cleared last, because filling the model is not an edit: a flag left set would make the next
    // load ask to save an untouched document.
    doc.DocumentoModificato = false;
    doc.DatiPagamentoModificati = false;
    return trovato ? EsitoCaricamento::Caricato : EsitoCaricamento::NonRegistrato;
}

// The type is compared without regard to case and the date by its day number, so "fattura" matches
// a loaded "Fattura" of the same day and number. False before the first load.
bool MotoreDocumento::chiaveCaricata(const ChiaveDocumento &chiave) const
{
    return m_caricata && m_caricata->TipoDoc.compare(chiave.TipoDoc, Qt::CaseInsensitive) == 0
           && m_caricata->DataDoc.dayNumber() == chiave.DataDoc.dayNumber() && m_caricata->NroDoc == chiave.NroDoc;
}

// A date or number that cannot be read gives false without a message, unlike in carica.
bool MotoreDocumento::ChiaveMostrataCaricata() const
{
    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    return data && numero && chiaveCaricata(ChiaveDocumento{doc.TipoDoc, *data, *numero});
}

// Tells two cases apart. A record found at the load is compared with the archive as it is now. For
// a key that was free at the load, an index other than 0 means that a document was stored there
// since, which is reported as Modificata.
std::optional<shared::AltraPostazione::Conflitto> MotoreDocumento::ComeCaricato(const vm::db::Database &db) const
{
    // Without a reading there is nothing to compare with, so no clash is reported.
    if (!m_caricata || !m_letto.letto())
        return std::nullopt;
    std::optional<shared::AltraPostazione::Stato> stato;
    if (m_letto.trovato())
        stato = shared::RegistrazioneRecord::confronta(db, RecordDocumento::dichiarato(), m_letto);
    else if (RecordDocumento::indice(db, *m_caricata) != 0)
        stato = shared::AltraPostazione::Stato::Modificata;
    if (!stato)
        return std::nullopt;
    return shared::AltraPostazione::Conflitto{NomeDocumento(*m_caricata), *stato};
}

shared::AltraPostazione::Record MotoreDocumento::NomeDocumento(const ChiaveDocumento &chiave)
{
    return {QStringLiteral("il documento ") + chiave.TipoDoc + QStringLiteral(" del ") + chiave.DataDoc.toDateText()
                + QStringLiteral(" n.ro ") + QString::number(chiave.NroDoc),
            false};
}

bool MotoreDocumento::ScritturaConsentita(const shared::StatoGlobale &stato)
{
    using shared::ControlloPermessi;
    return ControlloPermessi(stato).consente(ControlloPermessi::Area::Documenti, ControlloPermessi::Azione::Modifica);
}

// Permission, linked operations, key and questions come before the transaction, and each refusal
// returns false. Inside it the billed deposits are listed first, then the document goes, then the
// deposits are released and the instalments removed.
bool MotoreDocumento::Cancella_Click()
{
    if (!ScritturaConsentita(m_stato)) {
        m_dialoghi.messaggio(shared::ControlloPermessi::messaggioNegato(), Icona::Attenzione);
        return false;
    }
    PagamentiDocumento pagamenti(m_stato, m_errori);
    // A true result stops the delete. The callback puts its question to the operator whatever
    // ConMessaggi says.
    if (pagamenti.ControllaOperazioniCollegate(doc.TipoDoc, doc.DataDoc, doc.NroDoc,
                                               [this](const QString &domanda) { return m_dialoghi.domanda(domanda, Icona::Nessuna); }))
        return false;
    // The silent mode of the bulk deletion lasts for this deletion only.
    const RipristinaMessaggi ripristina(doc.ConMessaggi);
    if (m_stato.fattura.ModalitaSilenziosa)
        doc.ConMessaggi = false;

    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    if (!data || !numero) {
        if (doc.ConMessaggi)
            m_dialoghi.messaggio(!data ? QStringLiteral("Data non Corretta") : QStringLiteral("N.ro non corretto"),
                                 Icona::Nessuna);
        return false;
    }
    if (doc.ConMessaggi
        && !m_dialoghi.domanda(QStringLiteral("Attenzione L'operazione Cancella in modo definitivo il Documento Continuare?"),
                               Icona::Nessuna))
        return false;
    // An order needs a second yes after the general question.
    if (doc.ConMessaggi && ordine(doc.TipoDoc) && !m_dialoghi.domanda(QStringLiteral("Premere Si per cancellare"), Icona::Nessuna))
        return false;

    const ChiaveDocumento chiave{doc.TipoDoc, *data, *numero};
    // The document the form loaded goes only as it was loaded: a change or an addition made
    // elsewhere since stops the delete. A key the form did not load, or without a header, goes as
    // it is stored.
    const bool caricato = chiaveCaricata(chiave) && m_letto.trovato();
    // Filled inside the write and read after it. On a clash the function leaves early without an
    // error, so cancellato alone does not prove that the document is gone.
    std::optional<shared::AltraPostazione::Stato> altrove;
    const bool cancellato = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il documento non è stato cancellato."),
                                           [&](const vm::db::Database &db) {
                                               // Reset here so that the answer belongs to this run
                                               // of the function, should it run more than once.
                                               altrove.reset();
                                               // Its deposits are billed by no document once it goes.
                                               const QList<std::int32_t> acconti = AccontiDocumento::Fatturati(db, chiave);
                                               if (caricato) {
                                                   altrove = shared::RegistrazioneRecord::cancella(db, RecordDocumento::dichiarato(),
                                                                                                   m_letto.chiave(), m_letto);
                                                   // Leaves before the deposits and instalments are
                                                   // touched: the document stays, so what belongs to it
                                                   // must stay too.
                                                   if (altrove)
                                                       return;
                                               } else {
                                                   ArchivioDocumento::cancella(db, chiave);
                                               }
                                               // Uses the list taken before the delete, while the
                                               // document was still there to tell which deposits it
                                               // billed.
                                               AccontiDocumento::Sciogli(db, acconti);
                                               pagamenti.CancellaPagamentiDocumento(R::DocumentoNew(), chiave.TipoDoc,
                                                                                    chiave.DataDoc, chiave.NroDoc, R::Cancella());
                                           });
    if (!cancellato)
        return false;
    if (altrove) {
        const shared::AltraPostazione::Conflitto conflitto{NomeDocumento(chiave), *altrove};
        if (m_dialoghi.rifiutoCancellazione(conflitto)) {
            // Dropped before the reload; with the flag still set, carica would ask to save the
            // very changes being given up.
            doc.DocumentoModificato = false;
            Aggiorna_Click();
        }
        return false;
    }
    doc.editor.clear();
    // Cleared before the reload, or carica would offer to save the document just deleted.
    doc.DocumentoModificato = false;
    // With messages on, loading the deleted key again gives an empty form. A silent delete leaves
    // the old content in the model.
    if (doc.ConMessaggi)
        Aggiorna_Click();
    doc.NumeroNuovoDocumento = 0;
    return true;
}

// Dropping the changes only clears DocumentoModificato. The edited fields stay in the model until
// the caller's next load replaces them.
bool MotoreDocumento::ModificareDoc(bool *registrato)
{
    // Starts as false, so that the two ways out that drop the changes report nothing stored
    // although they return true.
    if (registrato)
        *registrato = false;
    if (doc.NumeroDoppioNelGruppo) {
        // Such a document cannot be saved under its number: its changes are dropped.
        doc.DocumentoModificato = false;
        return true;
    }
    if (!m_dialoghi.domanda(DomandaSalvare(), Icona::Errore)) {
        doc.DocumentoModificato = false;
        return true;
    }
    const bool fatto = SalvaModifiche();
    if (registrato)
        *registrato = fatto;
    return fatto;
}

bool MotoreDocumento::SalvaModifiche()
{
    const RipristinaMessaggi ripristina(doc.ConMessaggi);
    doc.ConMessaggi = false;
    return Registra_Click().registrato;
}

EsitoCaricamento MotoreDocumento::Nuovo_Click()
{
    // Asked before the date and number are overwritten. The question inside carica would come too
    // late: the save would go under the proposed key.
    if (doc.DocumentoModificato && !ModificareDoc())
        return EsitoCaricamento::Fermato;
    const vm::DateTime oggi = vm::core::Clock::today();
    doc.DataDoc = oggi.toDateText();
    const NumerazioneDocumenti numerazione(m_stato, m_errori);
    EsitoCaricamento esito = EsitoCaricamento::NonRegistrato;
    // A number stored by another workstation between the proposal and the load is not shown as
    // the new document: the next one is proposed.
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        // If the last number is 41, 42 is proposed. When the load finds 42 already stored, the
        // next round reads the last number again and, if that is now 42, proposes 43.
        doc.NroDoc = QString::number(numerazione.UltimoNumeroDocumento(doc.TipoDoc, oggi) + 1);
        esito = Aggiorna_Click();
        // Only a stored document calls for another number; a free key or a load that stopped ends
        // the search. After ten stored numbers in a row the method returns Caricato, so callers
        // must look at the result.
        if (esito != EsitoCaricamento::Caricato)
            break;
    }
    // Read back from the box, with 0 when it holds no number. The methods that open an existing
    // document set 0 here.
    doc.NumeroNuovoDocumento = NumeroDocumento(doc.NroDoc).value_or(0);
    return esito;
}

EsitoCaricamento MotoreDocumento::LeggiDaNro_Click()
{
    // Asked before the type and date are replaced by those found, since a later save would use the
    // other document's key.
    if (doc.DocumentoModificato && !ModificareDoc())
        return EsitoCaricamento::Fermato;
    doc.NumeroNuovoDocumento = 0;
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    if (!numero)
        return EsitoCaricamento::NumeroNonCorretto;
    // A date that cannot be read skips the search and leaves the message and the result to
    // Aggiorna_Click.
    if (const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc)) {
        const NumerazioneDocumenti numerazione(m_stato, m_errori);
        doc.TipoDoc = numerazione.TrovaTipoDocNumero(doc.TipoDoc, *data, *numero);
        // The order counts: the date is looked up for the type just found, not for the one shown
        // before.
        doc.DataDoc = numerazione.TrovaDataDocNumero(doc.TipoDoc, *numero, *data).toDateText();
    }
    return Aggiorna_Click();
}

EsitoRegistrazione MotoreDocumento::RegistraDocDaEsterno()
{
    doc.ConMessaggi = false;
    EsitoRegistrazione esito;
    const EsitoCaricamento caricamento = LeggiDaNro_Click();
    // Only a document found in the archive is saved again; saving after NonRegistrato would work
    // on an empty form.
    if (caricamento == EsitoCaricamento::Caricato)
        esito = Registra_Click();
    else if (caricamento == EsitoCaricamento::NonRegistrato)
        esito.motivo = MotivoRifiuto::DocumentoNonTrovato;
    else if (caricamento == EsitoCaricamento::Fermato)
        esito.motivo = MotivoRifiuto::ModificheNonSalvate;
    else
        esito.motivo = MotivoRifiuto::ChiaveNonValida;
    // Ends with messages on, whatever the value was on entry.
    doc.ConMessaggi = true;
    return esito;
}

bool MotoreDocumento::CancellaDocDaEsterno()
{
    doc.ConMessaggi = false;
    const EsitoCaricamento caricamento = LeggiDaNro_Click();
    // A key without a header still has its lines and instalments cleared.
    const bool cancellato = (caricamento == EsitoCaricamento::Caricato || caricamento == EsitoCaricamento::NonRegistrato)
                            && Cancella_Click();
    doc.ConMessaggi = true;
    return cancellato;
}

// A request has two forms. With TipoDocumentoDaAprire empty, RichiestaApriDocumento is itself the
// type of a new document to start; otherwise type, date and number name a document to load.
// RichiestaApriDocumento is cleared on each way out, so a request is served or refused once.
MotoreDocumento::EsitoRichiesta MotoreDocumento::ServiRichiestaApriDocumento()
{
    doc.MarcaCella = QString(QChar(171));
    // A reference, so that the clearing below empties the shared request itself.
    shared::StatoGlobale::Fattura &richiesta = m_stato.fattura;
    EsitoRichiesta esito;
    if (richiesta.RichiestaApriDocumento.isEmpty())
        return esito;
    // Asked before prendiTipo changes the type, so that a save still goes under the shown
    // document's own key.
    if (doc.DocumentoModificato && !ModificareDoc()) {
        // The shown document stays; the request is not kept for a later activation or opening.
        esito.caricamento = EsitoCaricamento::Fermato;
        // Built before the request is cleared: for example "Fattura n.ro 12 del 02/01/2025", or
        // the type alone when a new document was asked for.
        esito.rifiutata = richiesta.TipoDocumentoDaAprire.isEmpty()
                              ? richiesta.RichiestaApriDocumento
                              : richiesta.TipoDocumentoDaAprire + QStringLiteral(" n.ro ") + richiesta.NumeroDocumentoDaAprire
                                    + QStringLiteral(" del ") + richiesta.DataDocumentoDaAprire;
        richiesta.RichiestaApriDocumento.clear();
        richiesta.TipoDocumentoDaAprire.clear();
        richiesta.RegistraDocumentoDaAprire = false;
        return esito;
    }
    esito.servita = true;
    // The type's company goes with it, before the document is loaded and saved: the model was read
    // from the form while it showed another type.
    const auto prendiTipo = [this](const QString &tipo) {
        doc.TipoDoc = tipo;
        if (m_multiAzienda)
            doc.CodiceAzienda = CodiceAziendaDelTipo(tipo);
    };
    if (richiesta.TipoDocumentoDaAprire.isEmpty()) {
        prendiTipo(richiesta.RichiestaApriDocumento);
        esito.caricamento = Nuovo_Click();
        richiesta.RichiestaApriDocumento.clear();
        return esito;
    }
    prendiTipo(richiesta.TipoDocumentoDaAprire);
    doc.DataDoc = richiesta.DataDocumentoDaAprire;
    doc.NroDoc = richiesta.NumeroDocumentoDaAprire;
    doc.NumeroNuovoDocumento = 0;
    esito.caricamento = Aggiorna_Click();
    if (richiesta.RegistraDocumentoDaAprire) {
        EsitoRegistrazione registrazione;
        if (esito.caricamento == EsitoCaricamento::Caricato) {
            const RipristinaMessaggi ripristina(doc.ConMessaggi);
            doc.ConMessaggi = false;
            registrazione = Registra_Click();
            // Its totals are worked out but not stored: leaving it asks first.
            if (!registrazione.registrato)
                doc.DocumentoModificato = true;
        } else {
            registrazione.motivo = MotivoRifiuto::DocumentoNonTrovato; // nothing to save: no empty document is made
        }
        // Filled whenever the sender asked for a save, even a refused one, so the reason reaches
        // the form.
        esito.registrazione = registrazione;
        richiesta.RegistraDocumentoDaAprire = false;
        // The key is read back from the model because the save may have taken another number. Both
        // dereferences rely on a stored document having a date and number that can be read.
        if (registrazione.registrato)
            doc.ChiaveConsegnata = ChiaveDocumento{doc.TipoDoc, *DataDocumento(doc.DataDoc), *NumeroDocumento(doc.NroDoc)};
    }
    richiesta.RichiestaApriDocumento.clear();
    richiesta.TipoDocumentoDaAprire.clear();
    return esito;
}

QStringList MotoreDocumento::ClassificaNuoviDocumenti(const QStringList &lista) const
{
    QStringList nuovi;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return nuovi;
    const QStringList tipi = m_errori.value([&] { return ArchivioDocumento::TipiRegistrati(*db); }, QStringList());
    // The comparison respects case, so "Fattura" and "fattura" count as two types. The second test
    // keeps a type that the archive gives twice from being listed twice.
    for (const QString &tipo : tipi) {
        if (!lista.contains(tipo) && !nuovi.contains(tipo))
            nuovi << tipo;
    }
    return nuovi;
}

} // namespace vm::documents
