/*
 * Turns the control's public fields into one report request, chooses its printer or PDF output and
 * runs the engine. The earlier result is cleared first, so after a print that was not done
 * risultato() gives a default result and not that of the print before.
 */
#include "authorities/forms/ControlloStampa.h"

#include "authorities/forms/AuthoritiesContext.h"

#include "shared/forms/EseguiStampa.h"

namespace vm::authorities {

bool ControlloStampa::PrintReport(AuthoritiesContext &ctx, const vm::db::Database &archivio, QWidget *finestra)
{
    m_risultato = {};
    vm::reports::ReportRequest richiesta;
    richiesta.templateName = ReportFileName;
    richiesta.database = archivio;
    for (const QString &campo : ParameterFields)
        richiesta.parameters.setField(campo);
    richiesta.letterhead = intestazione;
    shared::ScegliStampante(richiesta, ctx.stato.stampanti, suPdf);
    const auto risultato = shared::EseguiStampa(ctx.reportEngine(), richiesta, ctx.errori, ctx.dialogs, QString::fromUtf8(NonEseguita),
                                                finestra);
    if (!risultato)
        return false;
    m_risultato = *risultato;
    return true;
}

} // namespace vm::authorities
