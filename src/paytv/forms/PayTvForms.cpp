#include "paytv/forms/PayTvForms.h"

#include "paytv/forms/PayTvContext.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"

namespace vm::paytv {

void PayTvForms::registerIn(PayTvContext &ctx, frontdesk::MainWindowServices &services,
                            [[maybe_unused]] frontdesk::MainCommandForms &commands)
{
    services.CheckOutAutomaticoSky = [&ctx] { ctx.code.CheckOutAutomaticoSky(); };
    services.EseguiOperazioneSky = [&ctx](const QString &operazione, const QString &chiamante) {
        ctx.scambio.EseguiOperazioneSky(operazione, chiamante);
    };
}

} // namespace vm::paytv
