/*
 * Connects the occupancy chart to the rest of the program by storing lambdas: factories in the
 * form registry, a named command and a callback of the booking context. They keep the chart's
 * context by reference, so it must outlive every holder that may still call them.
 */
#include "planning/forms/PlanningChartForms.h"

#include "planning/forms/F_GraficoPresenze.h"
#include "planning/forms/PlanningChartContext.h"

#include "bookings/forms/BookingsContext.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "ui/FormRegistry.h"

namespace vm::planning {

void PlanningChartForms::registerIn(PlanningChartContext &ctx, frontdesk::MainCommandForms &commands,
                                    bookings::BookingsContext *prenotazioni)
{
    ctx.forms.setFactory<F_GraficoPresenze>(std::function<F_GraficoPresenze *()>([&ctx] { return new F_GraficoPresenze(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    commands.add(QStringLiteral("F_GraficoPresenze"), [&ctx](const auto &) { ctx.forms.show<F_GraficoPresenze>(); });
    // With the default null pointer no callback is set, and the chart is still reachable by its
    // command.
    if (prenotazioni)
        prenotazioni->apriPlanning = [&ctx] { ctx.forms.show<F_GraficoPresenze>(); };
}

} // namespace vm::planning
