#pragma once

#include "guests/forms/GuestsContext.h"

#include "reports/ReportEngine.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vm::guests {

// Prints text lines computed by the rules: one row of the work table Stampa per line, in order,
// then the template over it. The rows are this workstation's own (another workstation printing at
// the same moment neither sees nor overwrites them), written in one transaction.
class StampaRighe
{
public:
    // `pdf`: straight to the PDF printer; otherwise a preview on the report printer. Nothing, after
    // telling the operator, when the print could not be made.
    static std::optional<reports::ReportResult> stampa(GuestsContext &ctx, const QStringList &righe, const QString &modello,
                                                       bool pdf, QWidget *finestra);
};

} // namespace vm::guests
