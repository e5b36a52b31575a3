// The save of the document form (Registra_Click): its checks and questions, then one transaction
// that numbers the document, writes its header and lines and generates its instalments.
#include "documents/MotoreDocumento.h"

#include "documents/ArchivioDocumento.h"
#include "documents/DialoghiDocumento.h"
#include "documents/GeneratoreRate.h"
#include "documents/NumerazioneDocumenti.h"
#include "documents/OrdiniLavoro.h"
#include "documents/PagamentiDocumento.h"
#include "documents/PagamentiDocumentoDopoScrittura.h"
#include "documents/ProvvigioniAgente.h"
#include "documents/RecordDocumento.h"
#include "documents/RigheRicordate.h"
#include "documents/ValoriDocumento.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::documents {

namespace {

using Icona = shared::Avvisi::Icona;
using R = RighePagamenti;

// What the stored documents hold for the key about to be written: whether its header is there,
// and, when it is not, the day of a document of the same type and number dated elsewhere in the
// year, which the save replaces.
struct Piano {
    bool esiste = false;
    std::optional<vm::DateTime> sostituito;

    bool operator==(const Piano &) const = default;
};

Piano pianifica(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    Piano piano;
    piano.esiste = ArchivioDocumento::esisteTestata(db, chiave);
    if (!piano.esiste)
        piano.sostituito = ArchivioDocumento::ControllaNumeriDoppiDocE(db, chiave.TipoDoc, chiave.DataDoc, chiave.NroDoc);
    return piano;
}

QString descrizione(const QString &tipo, const vm::DateTime &data, std::int32_t numero)
{
    return tipo + QStringLiteral(" del ") + data.toDateText() + QStringLiteral(" n.ro ") + QString::number(numero);
}

// The first amount, quantity, discount or number typed that its field does not take, as the
// refusal tells it; "" when all are taken. Checked before the body is brought into its stored
// form, which would read "1,234,50" as 1,23.
QString numeroErratoNelDocumento(const ModelloDocumento &doc, RigheRicordate &ricordate)
{
    using shared::RegolaNumero;
    const struct {
        const QString *testo;
        const char *nome;
        RegolaNumero regola;
    } testata[] = {{&doc.TotalePagato, "Pagato", RegolaNumero::importo()},
                   {&doc.ScontoMerceVal, "Sconto Merce", RegolaNumero::importo()},
                   {&doc.ScontoPerc, "Sconto Documento I%", RegolaNumero::aliquota()},
                   {&doc.ScontoPerc2, "Sconto Documento II%", RegolaNumero::aliquota()}};
    for (const auto &campo : testata)
        if (const shared::NumeroLetto letto = shared::LeggiNumeroCampo(*campo.testo, QString::fromUtf8(campo.nome), campo.regola);
            !letto)
            return letto.messaggio;
    // The customer's registry key, shown by F8 and typed there too, is stored as the number read.
    if (const shared::NumeroLetto letto =
            shared::LeggiNumeroCampo(doc.CodCliFor, QStringLiteral("Codice Cliente/Fornitore"), RegolaCodiceCliente());
        !letto)
        return letto.messaggio;
    // The reference's number, when one is given, is a document's number.
    if (!doc.RifNroDoc.trimmed().isEmpty())
        if (const shared::NumeroLetto letto = shared::LeggiNumeroCampo(doc.RifNroDoc, QStringLiteral("N.ro del riferimento"),
                                                                       RegolaNumeroDocumento());
            !letto)
            return letto.messaggio;
    const std::pair<int, const char *> colonne[] = {
        {ColQta, "Qtà"}, {ColPrezzo, "Prezzo"}, {ColPrezzoIvaInclusa, "Prezzo Ivato"}, {ColScontoArt, "Sconto"}};
    for (size_t r = 0; r < doc.RigheFatt.size(); ++r) {
        RigheRicordate::Riga *ricordata = ricordate.intatta(doc.RigheFatt, r);
        if (ricordata && ricordata->numeri == RigheRicordate::Esito::Si)
            continue;
        for (const auto &[colonna, nome] : colonne) {
            QString testo = doc.RigheFatt[r][size_t(colonna)];
            if (testo.endsWith(doc.MarcaCella))
                testo.chop(doc.MarcaCella.size());
            if (!shared::NumeroDigitatoCorretto(testo))
                return shared::MessaggioNumeroErrato(QString::fromUtf8(nome) + QStringLiteral(" della riga ") + QString::number(r + 1),
                                                     testo);
        }
        if (ricordata)
            ricordata->numeri = RigheRicordate::Esito::Si;
    }
    return QString();
}

// The archive could not be read before the save: nothing was written.
QString nonSalvato()
{
    return QStringLiteral("Il documento non è stato registrato.");
}

QString nonRegistrato(const QString &perche)
{
    return QStringLiteral("Il documento non è stato registrato: ") + perche;
}

// The paid amounts as they are stored: the whole total when paid, never more than the total and
// never below 0; the rest is what is still to be paid.
void regolaPagato(ModelloDocumento &doc)
{
    const double totale = Numero(doc.txtTotale);
    if (doc.Pagato)
        doc.TotalePagato = shared::FormattaValuta(totale);
    if (totale < Numero(doc.TotalePagato))
        doc.TotalePagato = shared::FormattaValuta(totale);
    if (Numero(doc.TotalePagato) < 0)
        doc.TotalePagato = QStringLiteral("0,00");
    doc.TotaleNonPagato = TestoNumero(totale - Numero(doc.TotalePagato));
}

// What another workstation did to the document since the form loaded it, found by the save.
struct Altrove {
    shared::AltraPostazione::Stato stato;
    shared::RecordLetto ora;
};

} // namespace

EsitoRegistrazione MotoreDocumento::rifiuta(MotivoRifiuto motivo, const QString &messaggio, Icona icona)
{
    if (!messaggio.isEmpty())
        m_dialoghi.messaggio(messaggio, icona);
    EsitoRegistrazione esito;
    esito.motivo = motivo;
    esito.messaggio = messaggio;
    return esito;
}

EsitoRegistrazione MotoreDocumento::Registra_Click()
{
    return Registra(OpzioniRegistrazione());
}

EsitoRegistrazione MotoreDocumento::Registra(const OpzioniRegistrazione &opzioni)
{
    // Told even when the save is silent: the caller's document stays unsaved.
    if (!ScritturaConsentita(m_stato))
        return rifiuta(MotivoRifiuto::PermessoNegato, shared::ControlloPermessi::messaggioNegato(), Icona::Attenzione);
    const bool conMessaggi = doc.ConMessaggi;
    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    if (!data)
        return rifiuta(MotivoRifiuto::ChiaveNonValida, QStringLiteral("Data non Corretta"), Icona::Nessuna);
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    if (!numero)
        return rifiuta(MotivoRifiuto::ChiaveNonValida, QStringLiteral("N.ro non corretto"), Icona::Nessuna);
    const QString tipo = doc.TipoDoc;
    const bool numeroProposto = doc.NumeroNuovoDocumento != 0;

    // Held for the whole save, so that every service below shares its connection and, inside
    // the write, its transaction.
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return rifiuta(MotivoRifiuto::ErroreArchivio, nonSalvato(), Icona::Attenzione);
    const NumerazioneDocumenti numerazione(m_stato, m_errori);
    PagamentiDocumento pagamenti(m_stato, m_errori);
    // A question hands the form back to the operator: what the grid holds is worked out again after it.
    const auto chiedi = [this](const QString &domanda) {
        m_ricordate.sciogli();
        return m_dialoghi.domanda(domanda, Icona::Nessuna);
    };
    const auto nelGruppo = [](const QString &messaggio) {
        return QStringLiteral("Attenzione! Operazione non possibile ...") + u'\r' + messaggio;
    };

    // The first checks read at one moment; their question asked after.
    QString numeroNelGruppo;
    bool collegate = false;
    std::optional<PagamentiDocumento::Saldi> saldi;
    // Where the archive stood for them: while it stands there, they and the plan below hold inside the write.
    vm::db::ArchiveStamp controllato;
    {
        const vm::db::ReadSnapshot momento(*db);
        controllato = db->stamp();
        // What the load read beside the document serves while nothing was written since.
        const QString *caricato = m_accanto.messaggioA(controllato, {tipo, *data, *numero});
        if (!numeroProposto)
            numeroNelGruppo = caricato ? *caricato : numerazione.EsisteNumeroNelGruppo(*db, tipo, *data, *numero);
        collegate = numeroNelGruppo.isEmpty() && doc.DatiPagamentoModificati
                    && pagamenti.OperazioniCollegateDaChiedere(*db, doc.TipoDoc, doc.DataDoc, doc.NroDoc, &saldi,
                                                               m_accanto.righeA(controllato));
    }
    if (!numeroNelGruppo.isEmpty())
        return rifiuta(MotivoRifiuto::NumeroNelGruppo, nelGruppo(numeroNelGruppo), Icona::Errore);
    if (collegate && PagamentiDocumento::ChiediOperazioniCollegate(chiedi))
        return rifiuta(MotivoRifiuto::OperazioniCollegate, QString(), Icona::Nessuna);

    // From here to the writing of the lines nothing but the save's own passes edits the grid.
    const RigheRicordate::Operazione passate(ricordate(), doc.RigheFatt, m_stato.ContatoreErrori);
    if (const QString errato = numeroErratoNelDocumento(doc, ricordate()); !errato.isEmpty())
        return rifiuta(MotivoRifiuto::NumeroNonValido, conMessaggi ? errato : nonRegistrato(errato), Icona::Errore);
    Controlla_Corpo_Fattura();
    if (!doc.CorpoDocumentoValido) {
        const QString messaggio =
            QStringLiteral("Ci sono dei valori ") + m_stato.configurazione.DescrizioneImposta + QStringLiteral(" inesatti: Ricontrollare Documento");
        return rifiuta(MotivoRifiuto::IvaNonValida, conMessaggi ? messaggio : nonRegistrato(messaggio), Icona::Errore);
    }
    CalcolaFatt();
    if (doc.RigheFatt.empty())
        doc.RigheFatt.push_back(RigaFatt()); // a document has at least one line
    regolaPagato(doc);

    // The questions, on what the archive holds now; a proposed number is given inside the
    // transaction and is always a new one.
    Piano previsto;
    if (!numeroProposto) {
        const ChiaveDocumento chiave{tipo, *data, *numero};
        if (!m_errori.step([&] { previsto = pianifica(*db, chiave); }))
            return rifiuta(MotivoRifiuto::ErroreArchivio, nonSalvato(), Icona::Attenzione);
        if (opzioni.soloNuovo && (previsto.esiste || previsto.sostituito))
            return rifiuta(MotivoRifiuto::DocumentoEsistente,
                           nonRegistrato(QStringLiteral("esiste già il documento ")
                                         + descrizione(tipo, previsto.sostituito.value_or(*data), *numero) + u'.'),
                           Icona::Errore);
        const bool consegnato = doc.ChiaveConsegnata && doc.ChiaveConsegnata->TipoDoc == tipo
                                && doc.ChiaveConsegnata->DataDoc == *data && doc.ChiaveConsegnata->NroDoc == *numero;
        if (previsto.esiste && !consegnato) {
            // A silent save asks too when the stored document is another than the one shown was
            // loaded from (a number typed after a refused save, a conversion whose overwrite was
            // refused): its content would replace that document.
            if ((conMessaggi || !chiaveCaricata(chiave))
                && !chiedi(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")))
                return rifiuta(MotivoRifiuto::AggiornamentoRifiutato, QString(), Icona::Nessuna);
        } else if (previsto.sostituito) {
            const QString sostituito = descrizione(tipo, *previsto.sostituito, *numero);
            if (!conMessaggi)
                return rifiuta(MotivoRifiuto::SostituzioneRifiutata,
                               nonRegistrato(QStringLiteral("si sarebbe sostituito un documento già esistente (") + sostituito
                                             + QStringLiteral(")")),
                               Icona::Errore);
            if (!chiedi(QStringLiteral("ATTENZIONE: Si stà sostituendo un documento già esistente (") + sostituito
                        + QStringLiteral("). CONTINUARE?")))
                return rifiuta(MotivoRifiuto::SostituzioneRifiutata, QString(), Icona::Nessuna);
            if (pagamenti.ControllaOperazioniCollegate(tipo, previsto.sostituito->toDateText(), QString::number(*numero), chiedi))
                return rifiuta(MotivoRifiuto::OperazioniCollegate, QString(), Icona::Nessuna);
        }
    }

    MotivoRifiuto rifiuto = MotivoRifiuto::Nessuno;
    QString messaggioRifiuto;
    ChiaveDocumento registrata{tipo, *data, *numero};
    std::int32_t indiceCollegato = 0;
    // The document as loaded, when the save writes the key it was loaded from; after Yes to the
    // question, as stored when it was asked, so that a further change is asked again.
    // (Not copied: the form's reading stays as it is until the reload after the save.)
    const shared::RecordLetto nessuno;
    shared::RecordLetto dopoDomanda;
    const shared::RecordLetto *confronto = !numeroProposto && chiaveCaricata(registrata) ? &m_letto : &nessuno;
    std::optional<Altrove> altrove;
    // The document as the save leaves it, made inside the write from the save's own reading of
    // the stored document and the rows it wrote: what the reload shows.
    shared::RecordLetto scritto;
    // What the reload shows beside it, as the write found it.
    PagamentiDocumentoDopoScrittura dopo;
    const auto scrivi = [&] {
        rifiuto = MotivoRifiuto::Nessuno;
        altrove.reset();
        scritto = shared::RecordLetto();
        dopo = PagamentiDocumentoDopoScrittura();
        if (opzioni.confronto) {
            m_ricordate.sciogli(); // the caller's hook may do what it will
            if (opzioni.confronto(*db)) {
                rifiuto = MotivoRifiuto::CambiatoNelFrattempo; // the caller tells it
                return;
            }
        }
        if (opzioni.controllo) {
            m_ricordate.sciogli(); // the caller's hook may do what it will
            const QString perche = opzioni.controllo(*db);
            if (!perche.isEmpty()) {
                rifiuto = MotivoRifiuto::CambiatoNelFrattempo;
                messaggioRifiuto = nonRegistrato(perche);
                return;
            }
        }
        ChiaveDocumento chiave{tipo, *data, *numero};
        // Whether what the checks read still holds: nothing written anywhere since.
        const bool comeControllato = !numeroProposto && db->unchangedSince(controllato);
        if (numeroProposto) {
            // Another workstation may have stored the proposed number meanwhile: the document
            // takes the next one of its group, under the transaction's write lock.
            chiave.NroDoc = numerazione.UltimoNumeroDocumento(tipo, *data) + 1;
        } else if (!comeControllato) {
            // Something was written since the checks before the write, here or elsewhere: asked again.
            const QString messaggio = numerazione.EsisteNumeroNelGruppo(*db, tipo, *data, *numero);
            if (!messaggio.isEmpty()) {
                rifiuto = MotivoRifiuto::NumeroNelGruppo;
                messaggioRifiuto = nelGruppo(messaggio);
                return;
            }
            if (!(pianifica(*db, chiave) == previsto)) {
                rifiuto = MotivoRifiuto::CambiatoNelFrattempo;
                messaggioRifiuto = nonRegistrato(QStringLiteral("nel frattempo un'altra postazione ha registrato o cancellato "
                                                                "un documento con lo stesso numero. Ricontrollare Documento"));
                return;
            }
        }
        // What the save compares with: the document as the form loaded it (or as stored when the
        // operator was asked about it); a document the form did not load, as stored now, which
        // the save then writes over after its question.
        const shared::RecordDichiarato &record = RecordDocumento::dichiarato();
        shared::RecordLetto comeOra;
        if (!confronto->trovato())
            comeOra = RecordDocumento::leggi(*db, chiave);
        const shared::RecordLetto &base = confronto->trovato() ? *confronto : comeOra;
        // The lines remembered are those of the form's reading: they serve only a save compared with it.
        shared::RecordDelForm form = RecordDocumento::delForm(doc, chiave, m_multiAzienda, doc.IndiceDocumentoCollegato, base,
                                                              &base == &m_letto ? &ricordate() : nullptr);
        m_ricordate.sciogli(); // what follows may ask the operator (the instalments)
        shared::PianoRecord piano = shared::RegistrazioneRecord::pianifica(*db, record, base, form, shared::Politica::Chiedi);
        if (piano.scontro) {
            altrove = Altrove{*piano.scontro, piano.ora};
            return;
        }
        if (!numeroProposto && previsto.sostituito) {
            const ChiaveDocumento vecchio{tipo, *previsto.sostituito, *numero};
            ArchivioDocumento::cancella(*db, vecchio);
            PagamentiDocumento::CancellaNellaScrittura(*db, R::DocumentoNew(), vecchio, R::Cancella());
        }
        // Lines stored under the key without a header belong to no document: the new one's take
        // their place.
        if (!base.trovato())
            ArchivioDocumento::cancella(*db, chiave);

        // A reference to a work order links to it; otherwise the link the document came with stays.
        indiceCollegato = OrdiniLavoro::TrovaIndiceAssociato(*db, doc.RifTipoDoc, doc.RifDataDoc, doc.RifNroDoc);
        if (indiceCollegato == 0)
            indiceCollegato = doc.IndiceDocumentoCollegato;
        form.testata.imposta(QStringLiteral("IndiceDocumentoCollegato"), indiceCollegato);
        shared::RegistrazioneRecord::Opzioni scrittura;
        scrittura.campiPerNome = &RecordDocumento::campi;
        shared::RegistrazioneRecord::Scritte scritte;
        const std::int64_t indice = shared::RegistrazioneRecord::esegui(*db, record, piano, form, scrittura, scritte);

        // Only invoices and receipts have instalments: the payment rows of any other type (a
        // credit note, a delivery note) are left as they are.
        GeneratoreRate::Esito generate;
        if (R::ConRate(tipo)) {
            // Since the checks the save has written its header and lines, and the payment rows of another key only.
            const bool senzaSaldi = PagamentiDocumento::CancellaNellaScrittura(*db, R::DocumentoNew(), chiave, R::Cancella(),
                                                                               comeControllato ? saldi : std::nullopt);
            GeneratoreRate::Richiesta rate;
            rate.TipoDiPagamento = R::DocumentoNew();
            rate.TipoDoc = tipo;
            rate.DataDoc = chiave.DataDoc;
            rate.NroDoc = chiave.NroDoc;
            // The instalments name the customer by the key the header stores.
            if (!doc.CodCliFor.trimmed().isEmpty())
                rate.CodCliente = QString::number(CodiceClienteDocumento(doc.CodCliFor).value_or(0));
            rate.DesCliente = doc.RagSociale.left(200);
            rate.Totale = Numero(doc.txtTotale);
            rate.Imponibile = Numero(doc.txtImponibile);
            rate.DataBase = chiave.DataDoc;
            rate.Saldato = doc.Pagato && senzaSaldi ? R::Saldato() : R::Credito();
            rate.DescrizionePagamento = doc.Pagamento;
            rate.RateDelTipoCancellate = true;
            rate.TermineLetto = comeControllato ? m_accanto.termineA(controllato, rate.DescrizionePagamento) : nullptr;
            GeneratoreRate(m_stato, m_errori, m_dialoghi).GeneraRateNellaScrittura(*db, rate, &generate);
            if (generate.provvigioni)
                ProvvigioniAgente::AggiornaNellaScrittura(*db, tipo, chiave.DataDoc, chiave.NroDoc);
            dopo.termine = rate.DescrizionePagamento;
            dopo.termineInTabella = generate.termineTrovato;
        }
        if (opzioni.nellaTransazione) {
            m_ricordate.sciogli();
            opzioni.nellaTransazione(*db, chiave);
        } else if (!piano.nuovo && scritte.note) {
            scritto = shared::RecordLetto::dopoScrittura(*db, std::move(piano.ora), indice, scritte.scritte, scritte.cancellate);
            dopo.chiave = chiave;
            dopo.statoPagamenti = generate.statoPagamenti ? generate.statoPagamenti
                                                          : pagamenti.StatoEPagamentiDocumento(*db, R::DocumentoNew(), tipo,
                                                                                               chiave.DataDoc, chiave.NroDoc);
            // The number checked above stands: the save wrote documents of its own type only.
            dopo.messaggioNumeroNelGruppo =
                numeroProposto ? numerazione.EsisteNumeroNelGruppo(*db, tipo, chiave.DataDoc, chiave.NroDoc) : QString();
        }
        registrata = chiave;
    };
    for (;;) {
        if (!m_errori.write(*db, nonSalvato(), scrivi))
            return rifiuta(MotivoRifiuto::ErroreArchivio, QString(), Icona::Nessuna);
        if (!altrove)
            break;
        const shared::AltraPostazione::Conflitto conflitto{NomeDocumento({tipo, *data, *numero}), altrove->stato};
        bool ricaricare = false;
        m_ricordate.sciogli();
        if (!m_dialoghi.sovrascrivere(conflitto, ricaricare)) {
            if (ricaricare) {
                doc.DocumentoModificato = false;
                Aggiorna_Click();
            }
            return rifiuta(MotivoRifiuto::AggiornamentoRifiutato, QString(), Icona::Nessuna);
        }
        dopoDomanda = std::move(altrove->ora);
        confronto = &dopoDomanda;
    }
    if (rifiuto != MotivoRifiuto::Nessuno)
        return rifiuta(rifiuto, messaggioRifiuto, Icona::Errore);

    if (registrata.NroDoc != *numero) {
        doc.NroDoc = QString::number(registrata.NroDoc);
        doc.NroDocRipreso = true;
    }
    doc.NumeroNuovoDocumento = 0;
    doc.IndiceDocumentoCollegato = indiceCollegato;
    doc.DocumentoModificato = false;
    if (scritto.letto())
        carica(&scritto, &dopo);
    else
        carica(nullptr);
    if (conMessaggi)
        m_dialoghi.notifica(QStringLiteral("Operazione Effettuata!"));
    EsitoRegistrazione esito;
    esito.registrato = true;
    esito.chiudi = m_stato.fattura.ChiudiDocumentoDopoRegistrazione;
    return esito;
}

} // namespace vm::documents
