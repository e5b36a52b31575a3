/*
 * Gives the context's form registry a factory for each form used here, and hands the command
 * callback a way to show five of them. The date picker and the printer chooser get a factory only,
 * being opened from other forms. The lambdas keep the context by reference and use it when a form
 * is made or shown, not at registration.
 */
#include "authorities/forms/AuthoritiesForms.h"

#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/F_ArchivioCodici.h"
#include "authorities/forms/F_InvioTelematico.h"
#include "authorities/forms/F_StampaIstat.h"
#include "authorities/forms/F_StampaSituazione.h"
#include "authorities/forms/Istat_Sitra.h"

#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::authorities {

namespace {

// The factory is set even when `comando` is empty, so the form can still be shown through the
// registry.
template <class F>
void modulo(AuthoritiesContext &ctx, const AuthoritiesForms::Comando &comando, const char *nome)
{
    ctx.forms.setFactory<F>(std::function<F *()>([&ctx] { return new F(ctx); }));
    if (comando)
        comando(QString::fromLatin1(nome), [&ctx] { ctx.forms.show<F>(); });
}

} // namespace

void AuthoritiesForms::registerIn(AuthoritiesContext &ctx, const Comando &comando)
{
    // The date picker of the day fields and the printer chooser of the prints' "S".
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // The printers are asked for when the chooser is made.
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    modulo<F_InvioTelematico>(ctx, comando, "F_InvioTelematico");
    modulo<Istat_Sitra>(ctx, comando, "Istat_Sitra");
    modulo<F_ArchivioCodici>(ctx, comando, "F_ArchivioCodici");
    modulo<F_StampaIstat>(ctx, comando, "F_StampaIstat");
    modulo<F_StampaSituazione>(ctx, comando, "F_StampaSituazione");
}

} // namespace vm::authorities
