/*
 * Registers the booking grouping form and the command that opens it; both lambdas refer to the
 * context, which must outlive them.
 */
#include "planning/forms/RaggruppamentoForms.h"

#include "planning/forms/F_RaggruppaPrenotazioni.h"
#include "planning/forms/RaggruppamentoContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "ui/DatePicker.h"
#include "ui/FormRegistry.h"

namespace vm::planning {

void RaggruppamentoForms::registerIn(RaggruppamentoContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_RaggruppaPrenotazioni>(
        std::function<F_RaggruppaPrenotazioni *()>([&ctx] { return new F_RaggruppaPrenotazioni(ctx); }));
    commands.add(QStringLiteral("F_RaggruppaPrenotazioni"), [&ctx](const frontdesk::MainCommandForms::Request &r) {
        // Loading first gives a form to put the period in before it is shown. The list is
        // refreshed last, so it follows the period of this request.
        F_RaggruppaPrenotazioni &f = ctx.forms.load<F_RaggruppaPrenotazioni>();
        f.impostaPeriodo(r.dal, r.al);
        ctx.forms.show<F_RaggruppaPrenotazioni>();
        f.Aggiorna_Click();
    });
}

} // namespace vm::planning
