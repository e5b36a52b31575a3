/*
 * Teaches the form registry how to build each window from the shared context, and gives the main
 * window two commands that show theirs through the same registry. Nothing is built during
 * registration: factories and commands run later and hold the context by reference, so it must
 * outlive them both. The sales statistics get a factory but no command.
 */
#include "statistics/forms/StatisticsForms.h"

#include "statistics/forms/F_Statistiche.h"
#include "statistics/forms/ScadenzePerCliente.h"
#include "statistics/forms/StatisticheVendita.h"
#include "statistics/forms/StatisticsContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

#include <functional>

namespace vm::statistics {

void StatisticsForms::registerIn(StatisticsContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_Statistiche>(std::function<F_Statistiche *()>([&ctx] { return new F_Statistiche(ctx); }));
    ctx.forms.setFactory<StatisticheVendita>(std::function<StatisticheVendita *()>([&ctx] { return new StatisticheVendita(ctx); }));
    ctx.forms.setFactory<ScadenzePerCliente>(std::function<ScadenzePerCliente *()>([&ctx] { return new ScadenzePerCliente(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // ctx.stampanti() is called inside the factory, so the form gets the printers as the context
    // gives them when it is built, not at registration.
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    commands.add(QStringLiteral("F_Statistiche"), [&ctx](const auto &) { ctx.forms.show<F_Statistiche>(); });
    commands.add(QStringLiteral("ScadenzePerCliente"), [&ctx](const auto &) { ctx.forms.show<ScadenzePerCliente>(); });
}

} // namespace vm::statistics
