/*
 * Prints a booking's sheet in two stages: the lines are written to the archive, then a report
 * template is run on that same database with a formula that picks the booking by its index.
 * stampa() prepares the request, the output and the letterhead, and esegui() runs the engine and
 * deals with its errors. Both keep the outcome in m_risultato, which describes the latest call
 * only. The template and the table name are set at construction, so one class serves several kinds
 * of booking.
 */
#include "bookings/forms/StampaSchedaPrenotazione.h"

#include "bookings/ScritturaStampa2.h"
#include "bookings/forms/BookingsContext.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "ui/Dialogs.h"

namespace vm::bookings {

namespace {

const QString NonEseguita = QStringLiteral("La stampa non è stata eseguita.");

} // namespace

// Whether multi-company mode is on is read here once; a later change of that setting does not
// reach this object.
StampaSchedaPrenotazione::StampaSchedaPrenotazione(BookingsContext &ctx)
    : StampaSchedaPrenotazione(ctx, ctx.MultiAzienda(), QString::fromLatin1(Modello), QStringLiteral("tabellaprenotazioni"))
{
}

StampaSchedaPrenotazione::StampaSchedaPrenotazione(shared::ContestoForm &ctx, bool multiAzienda, const QString &modello,
                                                   const QString &tabella)
    : m_ctx(ctx), m_multiAzienda(multiAzienda), m_modello(modello), m_tabella(tabella)
{
}

QString StampaSchedaPrenotazione::formula(std::int32_t indice)
{
    return formula(QStringLiteral("tabellaprenotazioni"), indice);
}

QString StampaSchedaPrenotazione::formula(const QString &tabella, std::int32_t indice)
{
    return QStringLiteral(" {") + tabella + QStringLiteral(".indice} = ") + QString::number(indice) + u' ';
}

bool StampaSchedaPrenotazione::stampa(std::int32_t indice, const QList<RigaStampa2> &righe, const QString &codiceAzienda,
                                      bool suPdf, QWidget *finestra)
{
    // Cleared first, so that after a failure risultato() does not still give the PDF path of an
    // earlier print.
    m_risultato = {};
    const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db) {
        m_ctx.dialogs.message(NonEseguita, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return false;
    }
    // The failure text is handed to scrivi, and no message is shown here for a false answer.
    if (!ScritturaStampa2::scrivi(m_ctx.errori, *db, righe, NonEseguita))
        return false;

    vm::reports::ReportRequest richiesta;
    richiesta.templateName = m_modello;
    richiesta.database = *db;
    richiesta.formula = formula(m_tabella, indice);
    const auto &stampanti = m_ctx.stato.stampanti;
    if (suPdf) {
        // The PDF output skips the preview and names its printer without a test; the preview names
        // one only if it was found.
        richiesta.destination = vm::reports::ReportRequest::Destination::Printer;
        richiesta.printerName = stampanti.StampantePdf;
    } else {
        richiesta.destination = vm::reports::ReportRequest::Destination::Preview;
        if (stampanti.StampanteDocsTrovata)
            richiesta.printerName = stampanti.StampanteDocs;
    }
    // The company's letterhead for this print alone; the settings row stays as it is.
    settings::MultiAzienda multiAzienda(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // Both conditions are needed: a booking without a company code keeps the current letterhead
    // even in multi-company mode.
    const bool azienda = m_multiAzienda && !codiceAzienda.isEmpty();
    if (azienda)
        multiAzienda.ImpostaDatiAzienda(codiceAzienda);
    settings::IntestazioneStampa::applica(multiAzienda, richiesta);
    const bool eseguita = esegui(richiesta, finestra);
    // Reached after a failed print too, because esegui() catches what the engine throws and
    // returns false. The condition matches the one above, so only data that was set is restored.
    if (azienda)
        multiAzienda.RipristinaBackupConfigurazione();
    return eseguita;
}

// Repeats the print while GestioneErrore returns true, counting attempts from 1. m_risultato is
// assigned only when print() returns, so it stays empty after a failure.
bool StampaSchedaPrenotazione::esegui(const vm::reports::ReportRequest &richiesta, QWidget *finestra)
{
    const vm::reports::ReportEngine engine = m_ctx.reportEngine();
    for (int tentativo = 1;; ++tentativo) {
        try {
            m_risultato = engine.print(richiesta, finestra);
            break;
        } catch (...) {
            const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
            if (!m_ctx.errori.GestioneErrore(numero, descrizione, tentativo)) {
                m_ctx.dialogs.message(NonEseguita + QStringLiteral("\n\n") + QString::number(numero) + u' ' + descrizione,
                                      vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
                return false;
            }
        }
    }
    // Our own PDF printer writes a file: the operator is told where.
    if (!m_risultato.pdfPath.isEmpty())
        m_ctx.dialogs.message(QStringLiteral("Stampa salvata nel file: ") + m_risultato.pdfPath, vm::ui::Buttons::Ok,
                              vm::ui::Icon::Information);
    return true;
}

} // namespace vm::bookings
