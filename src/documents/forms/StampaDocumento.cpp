#include "documents/forms/StampaDocumento.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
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
        const EsitoCaricamento caricato = m_motore.Aggiorna_Click();
        if (caricato != EsitoCaricamento::Caricato && caricato != EsitoCaricamento::NonRegistrato)
            return Esito::Fermato;
    }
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
    if (m_stato.configurazione.NomePersonalizzazione.isEmpty() && opzioni.ModuloPersonalizzato)
        return StampaModuloPersonalizzato(opzioni) ? Esito::RichiestaInviata : Esito::NonEseguita;
    return StampaModuloPreimpostato(opzioni, finestra) ? Esito::Stampato : Esito::NonEseguita;
}

bool StampaDocumento::StampaModuloPreimpostato(const OpzioniStampaDocumento &opzioni, QWidget *finestra)
{
    m_risultato = {};
    m_modello.clear();
    const ModelloDocumento &doc = m_motore.doc;
    QString &personalizzazione = m_stato.configurazione.NomePersonalizzazione;

    ReportRequest richiesta;
    richiesta.archivePath = m_stato.programma.PercorsoArchivio;
    const auto &stampanti = m_stato.stampanti;
    if (opzioni.suPdf())
        m_stampante = stampanti.StampantePdf;
    else if (stampanti.StampanteDocumentiTrovata)
        m_stampante = stampanti.StampanteDocumenti;
    richiesta.printerName = m_stampante;
    const int copie = NumeroCopie(opzioni.NumeroCopie).value_or(1);
    if (opzioni.ConAnteprima && copie == 1) {
        richiesta.destination = ReportRequest::Destination::Preview;
    } else {
        richiesta.destination = ReportRequest::Destination::Printer;
        richiesta.copies = copie;
    }
    const QStringList parametri = ParametriStampaDocumento(m_stato.fattura.AliquoteIva, m_stato.configurazione.DescrizioneImposta)
                                      .parametri(doc, opzioni, m_multiAzienda, personalizzazione);
    richiesta.templateName = ParametriStampaDocumento::NomeModello(personalizzazione, opzioni);

    // The company's letterhead goes with this print alone.
    settings::MultiAzienda multiAzienda(m_stato, m_errori, m_dialoghi);
    if (m_multiAzienda) {
        multiAzienda.ImpostaDatiAzienda(doc.CodiceAzienda);
        settings::IntestazioneStampa::applica(multiAzienda, richiesta);
    }

    bool stampato = false;
    for (int tentativo = 1; !stampato;) {
        try {
            const std::optional<QString> formula = ParametriStampaDocumento::FormulaSelezione(doc);
            if (!formula)
                throw ReportError(ReportError::FormulaError,
                                  QStringLiteral("La data o il numero del documento non sono validi."));
            richiesta.formula = *formula;
            richiesta.database = vm::db::Database::open(richiesta.archivePath);
            richiesta.parameters = {};
            for (const QString &testo : parametri)
                richiesta.parameters.setField(testo);
            const ChiaveDocumento chiave{doc.TipoDoc, *DataDocumento(doc.DataDoc), *NumeroDocumento(doc.NroDoc)};
            richiesta.parameters.set(QStringLiteral("Scadenze"), ScadenzeDocumento::testo(richiesta.database, chiave));
            m_risultato = m_engine.print(richiesta, finestra);
            m_modello = richiesta.templateName;
            stampato = true;
        } catch (const ReportError &e) {
            if (e.number() == ReportError::TemplateNotFound && !personalizzazione.isEmpty()) {
                // Until the configuration is loaded again, the standard templates serve.
                personalizzazione.clear();
                richiesta.templateName = ParametriStampaDocumento::ModelloStandard(opzioni);
                continue;
            }
            if (!m_errori.GestioneErrore(e.number(), e.description(), tentativo++))
                return fallita(e.number(), e.description());
        } catch (...) {
            const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
            if (!m_errori.GestioneErrore(numero, descrizione, tentativo++))
                return fallita(numero, descrizione);
        }
    }
    if (m_multiAzienda)
        multiAzienda.RipristinaBackupConfigurazione();
    // Our own PDF printer writes a file: the operator is told where.
    if (!m_risultato.pdfPath.isEmpty())
        m_dialoghi.messaggio(QStringLiteral("Stampa salvata nel file: ") + m_risultato.pdfPath, Icona::Informazione);
    return true;
}

bool StampaDocumento::StampaModuloPersonalizzato(const OpzioniStampaDocumento &opzioni)
{
    const auto &programma = m_stato.programma;
    const QString condivisa = programma.CartellaCondivisa.isEmpty() ? core::Paths::sharedFolder() : programma.CartellaCondivisa;
    const RichiestaStampaPersonalizzata::Chiavi chiavi =
        RichiestaStampaPersonalizzata::chiavi(m_motore.doc, opzioni, m_stato.stampanti, m_multiAzienda);
    if (condivisa.isEmpty() || !RichiestaStampaPersonalizzata::CreaFileDiStampa(condivisa, chiavi)) {
        m_dialoghi.messaggio(NonEseguita() + QStringLiteral("\n\nNon è stato possibile scrivere la richiesta di stampa ")
                                 + QString::fromLatin1(RichiestaStampaPersonalizzata::NomeFile)
                                 + QStringLiteral(" nella cartella ") + condivisa,
                             Icona::Attenzione);
        return false;
    }
    const QString cartella = programma.PercorsoProgramma.isEmpty() ? core::Paths::programFolder() : programma.PercorsoProgramma;
    const QString companion = core::Paths::companionProgram();
    if (!m_avvio(companion, cartella)) {
        m_dialoghi.messaggio(NonEseguita() + QStringLiteral("\n\nNon è stato possibile avviare il programma di stampa ")
                                 + companion,
                             Icona::Attenzione);
        return false;
    }
    return true;
}

bool StampaDocumento::fallita(int numero, const QString &descrizione)
{
    m_risultato = {};
    m_dialoghi.messaggio(NonEseguita() + QStringLiteral("\n\n") + QString::number(numero) + u' ' + descrizione,
                         Icona::Attenzione);
    return false;
}

} // namespace vm::documents
