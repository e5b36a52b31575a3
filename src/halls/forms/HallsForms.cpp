#include "halls/forms/HallsForms.h"

#include "halls/forms/F_ListinoSale.h"
#include "halls/forms/F_PrenotazioneSale.h"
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
    ctx.forms.setFactory<F_PrenotazioneSale>(std::function<F_PrenotazioneSale *()>([&ctx] { return new F_PrenotazioneSale(ctx); }));
    commands.add(QStringLiteral("F_TipologiaSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_TipologiaSale>(); });
    commands.add(QStringLiteral("F_PrenotazioneSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_PrenotazioneSale>(); });
    commands.add(QStringLiteral("F_ListinoSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_ListinoSale>(); });
}

} // namespace vm::halls
