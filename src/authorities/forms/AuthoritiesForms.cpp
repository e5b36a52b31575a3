#include "authorities/forms/AuthoritiesForms.h"

#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/F_StampaIstat.h"
#include "authorities/forms/F_StampaSituazione.h"

#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::authorities {

namespace {

template <class F>
void formAutorita(AuthoritiesContext &ctx)
{
    ctx.forms.setFactory<F>(std::function<F *()>([&ctx] { return new F(ctx); }));
}

} // namespace

void AuthoritiesForms::registerIn(AuthoritiesContext &ctx)
{
    formAutorita<F_StampaIstat>(ctx);
    formAutorita<F_StampaSituazione>(ctx);
    // The date picker of the day fields and the printer chooser of the prints' "S".
    ctx.forms.setFactory<shared::F_Calendario>(std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
}

} // namespace vm::authorities
