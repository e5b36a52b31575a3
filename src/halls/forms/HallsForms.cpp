#include "halls/forms/HallsForms.h"

#include "halls/forms/F_ListinoSale.h"
#include "halls/forms/F_PlanningSale.h"
#include "halls/forms/F_TipologiaSale.h"
#include "halls/forms/HallsContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::halls {

void HallsForms::registerIn(HallsContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_TipologiaSale>(std::function<F_TipologiaSale *()>([&ctx] { return new F_TipologiaSale(ctx); }));
    ctx.forms.setFactory<F_ListinoSale>(std::function<F_ListinoSale *()>([&ctx] { return new F_ListinoSale(ctx); }));
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    commands.add(QStringLiteral("F_TipologiaSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_TipologiaSale>(); });
    commands.add(QStringLiteral("F_ListinoSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_ListinoSale>(); });
    ctx.forms.setFactory<F_PlanningSale>(std::function<F_PlanningSale *()>([&ctx] { return new F_PlanningSale(ctx); }));
    ctx.apriPlanningSale = [&ctx] { ctx.forms.show<F_PlanningSale>(); };
    commands.add(QStringLiteral("F_PlanningSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.apriPlanningSale(); });
}

} // namespace vm::halls
