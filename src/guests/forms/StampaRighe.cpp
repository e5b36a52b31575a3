/*
 * Fills the work table Stampa with the given lines and runs a report template over it. The rows
 * are committed first, then a request is built that carries the same database connection, the
 * template name and the destination, and the engine prints it. A failure at any of these stages
 * ends in an empty result.
 */
#include "guests/forms/StampaRighe.h"

#include "core/Paths.h"
#include "reports/ReportError.h"
#include "reports/TemplateLocator.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

namespace vm::guests {

// An empty `righe` still clears the table and runs the template, over no rows.
std::optional<reports::ReportResult> StampaRighe::stampa(GuestsContext &ctx, const QStringList &righe, const QString &modello,
                                                          bool pdf, QWidget *finestra)
{
    const auto db = ctx.errori.open(ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    const bool scritte = ctx.errori.write(*db, QStringLiteral("La stampa non è stata preparata."), [&] {
        // This has to come before the DELETE, so that the clearing and the inserts below both work
        // on the private table.
        db->usePrivateWorkTable(QStringLiteral("Stampa"));
        db->execute(QStringLiteral("DELETE FROM Stampa"));
        // The table has just been emptied, so the recordset starts with no rows and serves only to
        // append.
        vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE Indice = -1"));
        for (const QString &riga : righe) {
            rs.addNew();
            rs.setValue(QStringLiteral("Descrizione"), riga);
            rs.update();
        }
    });
    if (!scritte)
        return std::nullopt;

    const auto &stampanti = ctx.stato.stampanti;
    reports::ReportRequest richiesta;
    richiesta.templateName = modello;
    richiesta.database = *db;
    if (pdf) {
        richiesta.destination = reports::ReportRequest::Destination::Printer;
        richiesta.printerName = stampanti.StampantePdf.isEmpty() ? reports::Printers::pdfPrinterName() : stampanti.StampantePdf;
    } else {
        richiesta.destination = reports::ReportRequest::Destination::Preview;
        // When the report printer was not found, the name stays as the request initialised it.
        if (stampanti.StampanteDocsTrovata)
            richiesta.printerName = stampanti.StampanteDocs;
    }
    // A context may supply its own printer list; without one the system's printers are used.
    const reports::Printers printers = ctx.printers ? ctx.printers() : reports::Printers::system();
    const reports::ReportEngine engine(
        reports::TemplateLocator(ctx.stato.programma.PercorsoProgramma,
                                 core::Paths::join(QStringLiteral(VM_RESOURCES_DIR), QStringLiteral("reports"))),
        printers);
    // Only these two error types become a message and an empty result; any other exception passes
    // to the caller.
    try {
        return engine.print(richiesta, finestra);
    } catch (const reports::ReportError &e) {
        ctx.avvisi.messaggio(QStringLiteral("Stampa non eseguita.\n\n") + QString::number(e.number()) + u' ' + e.description(),
                             shared::Avvisi::Icona::Attenzione);
    } catch (const vm::db::DbError &e) {
        ctx.avvisi.messaggio(QStringLiteral("Stampa non eseguita.\n\n") + QString::number(e.number()) + u' ' + e.description(),
                             shared::Avvisi::Icona::Attenzione);
    }
    return std::nullopt;
}

} // namespace vm::guests
