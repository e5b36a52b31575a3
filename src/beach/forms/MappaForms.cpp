/*
 * Registers factories that build the two beach forms on demand, and a command that shows one of
 * them. The stored lambdas hold the context by reference, so it must outlive both the registry and
 * the commands.
 */
#include "beach/forms/MappaForms.h"

#include "beach/forms/F_ConfigurazioneSpiaggia.h"
#include "beach/forms/F_Spiaggia.h"
#include "beach/forms/MappaContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "ui/FormRegistry.h"

namespace vm::beach {

void MappaForms::registerIn(MappaContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_ConfigurazioneSpiaggia>(
        std::function<F_ConfigurazioneSpiaggia *()>([&ctx] { return new F_ConfigurazioneSpiaggia(ctx); }));
    ctx.forms.setFactory<F_Spiaggia>(std::function<F_Spiaggia *()>([&ctx] { return new F_Spiaggia(ctx); }));
    commands.add(QStringLiteral("F_Spiaggia"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_Spiaggia>(); });
}

} // namespace vm::beach
