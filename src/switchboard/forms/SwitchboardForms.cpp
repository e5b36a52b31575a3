#include "switchboard/forms/SwitchboardForms.h"

#include "switchboard/forms/SwitchboardContext.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/Avvio.h"
#include "ui/FormRegistry.h"

namespace vm::switchboard {

void SwitchboardForms::registerIn(SwitchboardContext &ctx, frontdesk::MainWindowServices &services)
{
    if (!ctx.printers)
        ctx.printers = [] { return reports::Printers::system(); };
    if (!ctx.lineaCentralino)
        ctx.lineaCentralino = [&ctx]() -> QIODevice * {
            const auto *avvio = ctx.forms.find<frontdesk::Avvio>();
            return avvio ? avvio->lineaCentralino() : nullptr;
        };
    services.ImportaDaComEsegui = [&ctx](QIODevice *linea) { ctx.importazione.Esegui_Click(linea); };
}

} // namespace vm::switchboard
