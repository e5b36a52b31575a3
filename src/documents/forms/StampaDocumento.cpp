/*
 * Prints the stored document, either through the report engine or by leaving a request for a
 * companion program. Anteprima_Click is the way in: it first brings form and archive into line,
 * then checks the copies and the chosen form, then takes one of the two paths. Both paths compare
 * the archive with what the form loaded before printing, and a difference ends in rifiutata. The
 * outcome comes back as an Esito, while m_risultato and m_modello keep what the last engine print
 * produced.
 */
#include "documents/forms/StampaDocumento.h"

#include "documents/ArchivioDocumento.h"
#include "documents/CalcoloDocumento.h"
#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/PagamentiDocumento.h"
#include "documents/ParametriStampaDocumento.h"
#include "documents/RichiestaStampaPersonalizzata.h"
#include "documents/ScadenzeDocumento.h"
#include "documents/ValoriDocumento.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Paths.h"
#include "core/Processes.h"
#include "reports/ReportError.h"

#include <QFileInfo>

namespace vm::documents {

namespace {

using Icona = shared::Avvisi::Icona;
using reports::ReportError;
using reports::ReportRequest;

// Default starter for the companion. It returns false when the program file does not exist, so the
// caller can report that just like a failed start.
bool avviaDistaccato(const QString &programma, const QString &cartella)
{
    return QFileInfo(programma).isFile() && core::Processes::start(programma, {}, true, cartella);
}

} // namespace

StampaDocumento::StampaDocumento(MotoreDocumento &motore, shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                 DialoghiDocumento &dialoghi, reports::ReportEngine engine)
    : m_motore(motore), m_stato(stato), m_errori(errori), m_dialoghi(dialoghi), m_engine(std::move(engine)),
      m_avvio(avviaDistaccato)
{
}

StampaDocumento::Esito StampaDocumento::Anteprima_Click(const OpzioniStampaDocumento &opzioni, QWidget *finestra)
{
    ModelloDocumento &doc = m_motore.doc;
    if (doc.DocumentoModificato) {
        // The print shows the stored document: changes kept on screen are never printed.
        if (!m_motore.ModificareDoc())
            return Esito::Fermato;
        // The document is loaded again after the changes are dealt with. NonRegistrato is let
        // through like Caricato; any other outcome stops before printing.
        const EsitoCaricamento caricato = m_motore.Aggiorna_Click();
        if (caricato != EsitoCaricamento::Caricato && caricato != EsitoCaricamento::NonRegistrato)
            return Esito::Fermato;
    } else if (DataDocumento(doc.DataDoc) && NumeroDocumento(doc.NroDoc) && !m_motore.ChiaveMostrataCaricata()) {
        // A key typed into the boxes and not loaded names the document printed: the form shows it
        // too, rather than another document's summary beside its lines. (A key that is none
        // selects nothing: the print says so.)
        const EsitoCaricamento caricato = m_motore.Aggiorna_Click();
        if (caricato != EsitoCaricamento::Caricato && caricato != EsitoCaricamento::NonRegistrato)
            return Esito::Fermato;
    }
    // Catches a count that does not begin with a positive number. Text such as "2 copie" begins
    // with one and gets past this test, which is why the stricter reading follows.
    if (NumeroIniziale(opzioni.NumeroCopie) <= 0) {
        m_dialoghi.messaggio(QStringLiteral("Attenzione, inserire il numero di copie da stampare"), Icona::Errore);
        return Esito::CopieMancanti;
    }
    // A count the box cannot hold as typed ("2,5", "2 copie", beyond a Long) is refused by its
    // name, never printed as another number of copies.
    if (const shared::NumeroLetto copie = shared::LeggiNumeroCampo(opzioni.NumeroCopie, QStringLiteral("Nro Copie"), RegolaCopie());
        !copie) {
        m_dialoghi.messaggio(copie.messaggio, Icona::Errore);
        return Esito::CopieMancanti;
    }
    if (!opzioni.ModuloPreimpostato && !opzioni.ModuloPreimpostatoA5 && !opzioni.ModuloPersonalizzato) {
        m_dialoghi.messaggio(QStringLiteral("Attenzione, selezionare il modulo da stampare"), Icona::Errore);
        return Esito::ModuloMancante;
    }
    // The companion serves the custom form only while no customization name is set; with a name,
    // the engine prints it from a template. StampaModuloPreimpostato may clear that name, and
    // later custom prints then go to the companion.
    if (m_stato.configurazione.NomePersonalizzazione.isEmpty() && opzioni.ModuloPersonalizzato)
        return StampaModuloPersonalizzato(opzioni);
    return StampaModuloPreimpostato(opzioni, finestra);
}

// Builds the model to print from the archive, taking from the form only the key, the company and
// the payment state option. Date and number must be valid, because both are dereferenced
// unchecked; the caller makes sure by testing the selection formula first.
ModelloDocumento StampaDocumento::archiviato(const vm::db::Database &db) const
{
    const ModelloDocumento &doc = m_motore.doc;
    ModelloDocumento stampato;
    stampato.TipoDoc = doc.TipoDoc;
    stampato.DataDoc = doc.DataDoc;
    stampato.NroDoc = doc.NroDoc;
    stampato.CodiceAzienda = doc.CodiceAzienda;
    stampato.StampaStatoPagamento = doc.StampaStatoPagamento;
    const ChiaveDocumento chiave{doc.TipoDoc, *DataDocumento(doc.DataDoc), *NumeroDocumento(doc.NroDoc)};
    // The VAT table is worked out only from a header that was found. Otherwise the model keeps
    // just the copied fields and the payment state.
    if (ArchivioDocumento::leggiTestata(db, chiave, stampato))
        CalcoloDocumento(m_stato.fattura.AliquoteIva, m_stato.configurazione.SiglaImposta).AggiornaTabellaIva(stampato);
    // Paid as the load finds it: every instalment settled.
    stampato.Pagato =
        PagamentiDocumento(m_stato, m_errori).StatoEPagamentiDocumento(db, RighePagamenti::DocumentoNew(), chiave.TipoDoc, chiave.DataDoc,
                                                                       chiave.NroDoc)
            .saldato
        == 1;
    return stampato;
}

StampaDocumento::Esito StampaDocumento::StampaModuloPreimpostato(const OpzioniStampaDocumento &opzioni, QWidget *finestra)
{
    // Emptied first, so a print that fails or is refused does not leave the previous result and
    // template in place.
    m_risultato = {};
    m_modello.clear();
    const ModelloDocumento &doc = m_motore.doc;
    // A reference on purpose: clearing it in the error handling below changes the shared
    // configuration, not a local copy.
    QString &personalizzazione = m_stato.configurazione.NomePersonalizzazione;

    ReportRequest richiesta;
    richiesta.archivePath = m_stato.programma.PercorsoArchivio;
    const auto &stampanti = m_stato.stampanti;
    // The PDF choice wins over the document printer. If neither applies, m_stampante keeps the
    // value it had.
    if (opzioni.suPdf())
        m_stampante = stampanti.StampantePdf;
    else if (stampanti.StampanteDocumentiTrovata)
        m_stampante = stampanti.StampanteDocumenti;
    richiesta.printerName = m_stampante;
    const int copie = NumeroCopie(opzioni.NumeroCopie).value_or(1);
    // Only a single copy can be previewed. With the preview asked for and 3 copies, the print goes
    // straight to the printer with copies set to 3.
    if (opzioni.ConAnteprima && copie == 1) {
        richiesta.destination = ReportRequest::Destination::Preview;
    } else {
        richiesta.destination = ReportRequest::Destination::Printer;
        richiesta.copies = copie;
    }
    richiesta.templateName = ParametriStampaDocumento::NomeModello(personalizzazione, opzioni);

    // The company's letterhead goes with this print alone.
    settings::MultiAzienda multiAzienda(m_stato, m_errori, m_dialoghi);
    if (m_multiAzienda) {
        multiAzienda.ImpostaDatiAzienda(doc.CodiceAzienda);
        settings::IntestazioneStampa::applica(multiAzienda, richiesta);
    }

    std::optional<shared::AltraPostazione::Conflitto> altrove;
    bool stampato = false;
    // Runs until the print succeeds, a conflict is found or the error routine gives up. Only
    // errors handed to GestioneErrore raise tentativo: its true answer means another try, false
    // ends the print.
    for (int tentativo = 1; !stampato && !altrove;) {
        try {
            const std::optional<QString> formula = ParametriStampaDocumento::FormulaSelezione(doc);
            // Thrown as a report error so that an invalid date or number goes through the same
            // handling as a failure of the engine.
            if (!formula)
                throw ReportError(ReportError::FormulaError,
                                  QStringLiteral("La data o il numero del documento non sono validi."));
            richiesta.formula = *formula;
            // Opened again on each attempt, so a retry does not depend on the connection of the
            // one that failed.
            richiesta.database = vm::db::Database::open(richiesta.archivePath);
            // One reading for the whole print: the document compared with what the form loaded,
            // its summaries, its payment state, the lines and totals the template reads, its
            // instalments.
            const vm::db::ReadSnapshot momento(richiesta.database);
            altrove = m_motore.ComeCaricato(richiesta.database);
            // Leaving the block also ends the snapshot, so none is held open while rifiutata waits
            // for the operator.
            if (altrove)
                break;
            const ModelloDocumento archivio = archiviato(richiesta.database);
            // Emptied on each attempt, otherwise a retry would add to the parameters of the failed
            // one.
            richiesta.parameters = {};
            for (const QString &testo :
                 ParametriStampaDocumento(m_stato.fattura.AliquoteIva, m_stato.configurazione.DescrizioneImposta)
                     .parametri(archivio, opzioni, m_multiAzienda, personalizzazione))
                richiesta.parameters.setField(testo);
            const ChiaveDocumento chiave{doc.TipoDoc, *DataDocumento(doc.DataDoc), *NumeroDocumento(doc.NroDoc)};
            richiesta.parameters.set(QStringLiteral("Scadenze"), ScadenzeDocumento::testo(richiesta.database, chiave));
            m_risultato = m_engine.print(richiesta, finestra);
            m_modello = richiesta.templateName;
            // Reached only when the engine returns without throwing; until then m_modello stays
            // empty and the loop goes on.
            stampato = true;
        } catch (const ReportError &e) {
            // A missing custom template falls back to the standard one without using up an
            // attempt. This happens at most once per print, since the name is then empty; if the
            // standard template is missing too, the error routine decides.
            if (e.number() == ReportError::TemplateNotFound && !personalizzazione.isEmpty()) {
                // Until the configuration is loaded again, the standard templates serve.
                personalizzazione.clear();
                richiesta.templateName = ParametriStampaDocumento::ModelloStandard(opzioni);
                continue;
            }
            if (!m_errori.GestioneErrore(e.number(), e.description(), tentativo++)) {
                fallita(e.number(), e.description());
                return Esito::NonEseguita;
            }
        } catch (...) {
            // Any other exception, such as one from the database, is turned into a number and a
            // text so that the same retry rule applies.
            const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
            if (!m_errori.GestioneErrore(numero, descrizione, tentativo++)) {
                fallita(numero, descrizione);
                return Esito::NonEseguita;
            }
        }
    }
    // Put back before rifiutata, which may load the document again through the engine object.
    if (m_multiAzienda)
        multiAzienda.RipristinaBackupConfigurazione();
    if (altrove)
        return rifiutata(*altrove);
    // Our own PDF printer writes a file: the operator is told where.
    if (!m_risultato.pdfPath.isEmpty())
        m_dialoghi.messaggio(QStringLiteral("Stampa salvata nel file: ") + m_risultato.pdfPath, Icona::Informazione);
    return Esito::Stampato;
}

StampaDocumento::Esito StampaDocumento::StampaModuloPersonalizzato(const OpzioniStampaDocumento &opzioni)
{
    // The companion reads the document itself: it prints the one shown only while it stands as loaded.
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return Esito::NonEseguita;
    std::optional<shared::AltraPostazione::Conflitto> altrove;
    // The snapshot lives only inside this step, so the archive is released before the companion
    // starts. A failed step stops the print, since the comparison was never completed.
    if (!m_errori.step([&] {
            const vm::db::ReadSnapshot momento(*db);
            altrove = m_motore.ComeCaricato(*db);
        }))
        return Esito::NonEseguita;
    if (altrove)
        return rifiutata(*altrove);

    const auto &programma = m_stato.programma;
    const QString condivisa = programma.CartellaCondivisa.isEmpty() ? core::Paths::sharedFolder() : programma.CartellaCondivisa;
    const RichiestaStampaPersonalizzata::Chiavi chiavi =
        RichiestaStampaPersonalizzata::chiavi(m_motore.doc, opzioni, m_stato.stampanti, m_multiAzienda);
    // An empty folder counts as a failed write. The request must be on disk before the companion
    // is started, because it carries the choices that program prints by.
    if (condivisa.isEmpty() || !RichiestaStampaPersonalizzata::CreaFileDiStampa(condivisa, chiavi)) {
        m_dialoghi.messaggio(NonEseguita() + QStringLiteral("\n\nNon è stato possibile scrivere la richiesta di stampa ")
                                 + QString::fromLatin1(RichiestaStampaPersonalizzata::NomeFile)
                                 + QStringLiteral(" nella cartella ") + condivisa,
                             Icona::Attenzione);
        return Esito::NonEseguita;
    }
    const QString cartella = programma.PercorsoProgramma.isEmpty() ? core::Paths::programFolder() : programma.PercorsoProgramma;
    const QString companion = core::Paths::companionProgram();
    if (!m_avvio(companion, cartella)) {
        m_dialoghi.messaggio(NonEseguita() + QStringLiteral("\n\nNon è stato possibile avviare il programma di stampa ")
                                 + companion,
                             Icona::Attenzione);
        return Esito::NonEseguita;
    }
    // Says only that the companion was started with its request in place; its printing is neither
    // awaited nor checked here.
    return Esito::RichiestaInviata;
}

StampaDocumento::Esito StampaDocumento::rifiutata(const shared::AltraPostazione::Conflitto &conflitto)
{
    // When the dialog returns true, the changes on screen are given up and the stored document is
    // loaded. Otherwise the form stays as it is; in both cases nothing is printed.
    if (m_dialoghi.rifiutoPrimaDi(conflitto, Azione())) {
        m_motore.doc.DocumentoModificato = false;
        m_motore.Aggiorna_Click();
    }
    return Esito::AltraPostazione;
}

// Drops any partial result and shows the error number with its text. The return value is false in
// every case; the callers here ignore it and return NonEseguita themselves.
bool StampaDocumento::fallita(int numero, const QString &descrizione)
{
    m_risultato = {};
    m_dialoghi.messaggio(NonEseguita() + QStringLiteral("\n\n") + QString::number(numero) + u' ' + descrizione,
                         Icona::Attenzione);
    return false;
}

} // namespace vm::documents
