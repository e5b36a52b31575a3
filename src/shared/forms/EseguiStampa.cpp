/*
 * Points a report request at a printer or a preview window, and runs a print until it succeeds or
 * the error routine declines another try. ScegliStampante only fills in the request, so it has to
 * run before that request is handed to EseguiStampa.
 */
#include "shared/forms/EseguiStampa.h"

#include "shared/GestoreErrori.h"

namespace vm::shared {

void ScegliStampante(vm::reports::ReportRequest &richiesta, const StatoGlobale::Stampanti &stampanti, bool suPdf)
{
    if (suPdf) {
        richiesta.destination = vm::reports::ReportRequest::Destination::Printer;
        richiesta.printerName = stampanti.StampantePdf;
    } else {
        richiesta.destination = vm::reports::ReportRequest::Destination::Preview;
        // With no report printer found, printerName keeps whatever the request already held.
        if (stampanti.StampanteDocsTrovata)
            richiesta.printerName = stampanti.StampanteDocs;
    }
}

std::optional<vm::reports::ReportResult> EseguiStampa(const vm::reports::ReportEngine &engine,
                                                      const vm::reports::ReportRequest &richiesta, GestoreErrori &errori,
                                                      vm::ui::Dialogs &dialogs, const QString &seNonEseguita, QWidget *finestra)
{
    vm::reports::ReportResult risultato;
    // The loop sets no limit of its own: it ends when a print returns, or when GestioneErrore,
    // which is given the attempt number from 1 up, answers false.
    for (int tentativo = 1;; ++tentativo) {
        try {
            risultato = engine.print(richiesta, finestra);
            break;
        } catch (...) {
            // std::current_exception gives the failure only while its handler runs, so number and
            // text are taken here.
            const auto [numero, descrizione] = GestoreErrori::descrivi(std::current_exception());
            if (!errori.GestioneErrore(numero, descrizione, tentativo)) {
                dialogs.message(seNonEseguita + QStringLiteral("\n\n") + QString::number(numero) + u' ' + descrizione,
                                vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
                return std::nullopt;
            }
        }
    }
    // Our own PDF printer writes a file: the operator is told where.
    if (!risultato.pdfPath.isEmpty())
        dialogs.message(QStringLiteral("Stampa salvata nel file: ") + risultato.pdfPath, vm::ui::Buttons::Ok,
                        vm::ui::Icon::Information);
    return risultato;
}

} // namespace vm::shared
