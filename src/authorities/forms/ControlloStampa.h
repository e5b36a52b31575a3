#pragma once

#include "reports/Letterhead.h"
#include "reports/ReportEngine.h"

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vm::authorities {

struct AuthoritiesContext;

// The report control of the authorities' print forms (StampaGen): the template, its parameter
// fields ("Nome;valore;TRUE", an empty text for a field not used), where the print goes and the
// company letterhead it carries. The fields stay set after a print, as the control's did, until
// the next print sets all of them again.
class ControlloStampa
{
public:
    static constexpr const char *NonEseguita = "La stampa non è stata eseguita.";

    QString ReportFileName;
    QStringList ParameterFields;
    bool suPdf = false; // the form's PDF box shown and ticked
    std::optional<vm::reports::Letterhead> intestazione;

    // Prints over the work tables of `archivio`: false when it was not done (the operator has
    // been told why).
    bool PrintReport(AuthoritiesContext &ctx, const vm::db::Database &archivio, QWidget *finestra);
    // What the last print did.
    const vm::reports::ReportResult &risultato() const { return m_risultato; }

private:
    vm::reports::ReportResult m_risultato;
};

} // namespace vm::authorities
