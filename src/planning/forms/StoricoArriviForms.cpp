/*
 * Hands the form registry a maker for each of four forms, then adds two commands that show two of
 * them through that registry. The lambdas hold the context by reference, so it must stay alive and
 * in place for as long as a form can be asked for.
 */
#include "planning/forms/StoricoArriviForms.h"

#include "planning/forms/F_ArriviPartenze.h"
#include "planning/forms/F_StoricoPrenotazioni.h"
#include "planning/forms/PlanningContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

#include <functional>

namespace vm::planning {

void StoricoArriviForms::registerIn(PlanningContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_StoricoPrenotazioni>(
        std::function<F_StoricoPrenotazioni *()>([&ctx] { return new F_StoricoPrenotazioni(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // stampanti() is called inside the maker, so it is asked when the form is made and not at
    // registration.
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    ctx.forms.setFactory<F_ArriviPartenze>(std::function<F_ArriviPartenze *()>([&ctx] { return new F_ArriviPartenze(ctx); }));
    // The command's argument is ignored.
    commands.add(QStringLiteral("F_ArriviPartenze"), [&ctx](const auto &) { ctx.forms.show<F_ArriviPartenze>(); });
    commands.add(QStringLiteral("F_StoricoPrenotazioni"), [&ctx](const auto &) { ctx.forms.show<F_StoricoPrenotazioni>(); });
}

} // namespace vm::planning
