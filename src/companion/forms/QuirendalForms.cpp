/*
 * Gives the registry one factory for each of the three forms and builds none of them here: a form
 * is made when its factory is called, and each is handed the same context.
 */
#include "companion/forms/QuirendalForms.h"

#include "companion/forms/Avvio.h"
#include "companion/forms/ConfigurazioneStampe.h"
#include "companion/forms/EsecuzioneStampe.h"
#include "companion/forms/QuirendalContext.h"

#include "ui/FormRegistry.h"

namespace vm::companion {

void QuirendalForms::registerIn(QuirendalContext &ctx)
{
    if (!ctx.printers)
        ctx.printers = [] { return reports::Printers::system(); };
    // The factories hold the context by reference, so it must outlive every later call to them.
    ctx.forms.setFactory<Avvio>(std::function<Avvio *()>([&ctx] { return new Avvio(ctx); }));
    ctx.forms.setFactory<ConfigurazioneStampe>(
        std::function<ConfigurazioneStampe *()>([&ctx] { return new ConfigurazioneStampe(ctx); }));
    ctx.forms.setFactory<EsecuzioneStampe>(std::function<EsecuzioneStampe *()>([&ctx] { return new EsecuzioneStampe(ctx); }));
}

} // namespace vm::companion
