#pragma once

#include "shared/StatoGlobale.h"

#include "reports/ReportEngine.h"
#include "ui/Dialogs.h"

#include <QString>

#include <optional>

class QWidget;

namespace vm::shared {

class GestoreErrori;

// The printer of a print as the print forms choose it: with their PDF box ticked, straight to the
// PDF printer (StampantePdf); otherwise a preview window on the report printer (StampanteDocs),
// when it was found.
void ScegliStampante(vm::reports::ReportRequest &richiesta, const StatoGlobale::Stampanti &stampanti, bool suPdf);

// Prints the request. A failure goes to the shared error routine, which may run the print again;
// when it answers go on, the operator is told `seNonEseguita` with the failure, and the answer is
// none. A PDF file written is named to the operator.
std::optional<vm::reports::ReportResult> EseguiStampa(const vm::reports::ReportEngine &engine,
                                                      const vm::reports::ReportRequest &richiesta, GestoreErrori &errori,
                                                      vm::ui::Dialogs &dialogs, const QString &seNonEseguita,
                                                      QWidget *finestra = nullptr);

} // namespace vm::shared
