#include "receivables/forms/ReceivablesForms.h"

#include "receivables/forms/ImmissioneSaldo.h"
#include "receivables/forms/ReceivablesContext.h"
#include "receivables/forms/scadenze.h"

#include "shared/forms/F_Calendario.h"

#include "ui/FormRegistry.h"

namespace vm::receivables {

void ReceivablesForms::registerIn(ReceivablesContext &ctx, const Comando &comando)
{
    ctx.forms.setFactory<scadenze>(std::function<scadenze *()>([&ctx] { return new scadenze(ctx); }));
    ctx.forms.setFactory<ImmissioneSaldo>(std::function<ImmissioneSaldo *()>([&ctx] { return new ImmissioneSaldo(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    if (!comando)
        return;
    // "Crediti/Debiti": the main window has put its company into AziendaSelezionata, which the
    // window reads when it loads; an open window is brought forward as it is.
    comando(QStringLiteral("scadenze"), [&ctx] { ctx.forms.show<scadenze>(); });
}

} // namespace vm::receivables
