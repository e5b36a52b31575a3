/*
 * Connects one switchboard context to the main window's services, its commands and the form
 * registry. Nothing is opened here: the functions are stored and do their work when the program
 * calls them. Those that need the context hold it by reference, so it has to outlive whatever can
 * still call them.
 */
#include "switchboard/forms/SwitchboardForms.h"

#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"
#include "switchboard/forms/SwitchboardContext.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/Avvio.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::switchboard {

void SwitchboardForms::registerIn(SwitchboardContext &ctx, frontdesk::MainWindowServices &services,
                                  frontdesk::MainCommandForms &commands)
{
    // Set only when empty, so a caller that wants its own printers has to put them in the context
    // before this call.
    if (!ctx.printers)
        ctx.printers = [] { return reports::Printers::system(); };
    if (!ctx.lineaCentralino)
        ctx.lineaCentralino = [&ctx]() -> QIODevice * {
            // Looked up at each call, because the main window may not be loaded now; without one
            // there is simply no line.
            const auto *avvio = ctx.forms.find<frontdesk::Avvio>();
            return avvio ? avvio->lineaCentralino() : nullptr;
        };
    services.ImportaDaComEsegui = [&ctx](QIODevice *linea) { ctx.importazione.Esegui_Click(linea); };

    ctx.forms.setFactory<F_ImportazioneCentralinoTelefonico>(
        std::function<F_ImportazioneCentralinoTelefonico *()>([&ctx] { return new F_ImportazioneCentralinoTelefonico(ctx); }));
    ctx.forms.setFactory<F_CorrispondenzaCamereCentralino>(
        std::function<F_CorrispondenzaCamereCentralino *()>([&ctx] { return new F_CorrispondenzaCamereCentralino(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // The printers are asked for when the chooser is made, not at registration.
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    commands.add(QStringLiteral("F_ImportazioneCentralinoTelefonico"),
                 [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_ImportazioneCentralinoTelefonico>(); });
}

} // namespace vm::switchboard
