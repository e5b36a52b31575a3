/*
 * Wires the pay-TV link into the program: registerIn stores callbacks in the form registry, the
 * main window's commands and its services, and each does its work when it is called, not here.
 * They hold the context by reference, so it must outlive whatever can still call them.
 */
#include "paytv/forms/PayTvForms.h"

#include "paytv/forms/F_Sky.h"
#include "paytv/forms/PayTvContext.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "ui/FormRegistry.h"

namespace vm::paytv {

void PayTvForms::registerIn(PayTvContext &ctx, frontdesk::MainWindowServices &services,
                            frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_Sky>(std::function<F_Sky *()>([&ctx] { return new F_Sky(ctx); }));
    // The date picker of the window's date boxes, on the program's state.
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // The main window's pay-TV window button.
    commands.add(QStringLiteral("F_Sky"), [&ctx](const auto &) { ctx.forms.show<F_Sky>(); });
    services.CheckOutAutomaticoSky = [&ctx] { ctx.code.CheckOutAutomaticoSky(); };
    // The exchange's Esito is dropped here, so the caller cannot tell a refused exchange from a
    // completed one.
    services.EseguiOperazioneSky = [&ctx](const QString &operazione, const QString &chiamante) {
        ctx.scambio.EseguiOperazioneSky(operazione, chiamante);
    };
}

} // namespace vm::paytv
