/*
 * Registers the factories for the restaurant list and its two shared dialogs, then binds the main
 * window's command to showing the list through the same registry. The lambdas hold the context by
 * reference, so it must outlive the registry entries and the commands.
 */
#include "restaurant/forms/RestaurantForms.h"

#include "restaurant/forms/F_PrenotazioniRistorante.h"
#include "restaurant/forms/RestaurantContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::restaurant {

void RestaurantForms::registerIn(RestaurantContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_PrenotazioniRistorante>(
        std::function<F_PrenotazioniRistorante *()>([&ctx] { return new F_PrenotazioniRistorante(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // The printers are asked for inside the lambda, when a chooser is made, not at registration.
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    commands.add(QStringLiteral("F_PrenotazioniRistorante"),
                 [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_PrenotazioniRistorante>(); });
}

} // namespace vm::restaurant
