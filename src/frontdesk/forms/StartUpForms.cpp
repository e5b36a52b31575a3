/*
 * Completes the context with default functions, then registers how the start-up form, the main
 * window and the about box are made, and the command that shows the box. The lambdas that use the
 * context hold it by reference, so it must outlive the registrations.
 */
#include "frontdesk/forms/StartUpForms.h"

#include "frontdesk/StartUpArchive.h"
#include "frontdesk/forms/Avvio.h"
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"
#include "frontdesk/forms/StartUpContext.h"
#include "frontdesk/forms/info.h"

#include "ui/FormRegistry.h"

namespace vm::frontdesk {

void StartUpForms::registerIn(StartUpContext &context)
{
    // A function the caller has already set is kept, so a test can put its own in place before
    // registering.
    if (!context.creaDB)
        context.creaDB = [&context](const archive::ArchivePaths &paths) {
            return StartUpArchive::CreaDB(paths, context.errori);
        };
    if (!context.printers)
        context.printers = [] { return reports::Printers::system(); };
    context.forms.setFactory<F_AvvioSelezioneUtente>(
        std::function<F_AvvioSelezioneUtente *()>([&context] { return new F_AvvioSelezioneUtente(context); }));
    context.forms.setFactory<Avvio>(std::function<Avvio *()>([&context] { return new Avvio(context); }));
    // The about box, from "Info" and from the start-up form's credit line.
    context.forms.setFactory<info>(
        std::function<info *()>([&context] { return new info(context.assistenza, context.apriCollegamento); }));
    // An "info" command already present wins over this one.
    if (!context.commands.has(QStringLiteral("info")))
        context.commands.add(QStringLiteral("info"), [&context](const MainCommandForms::Request &) {
            context.forms.showModal<info>();
            context.forms.unload<info>();
        });
}

} // namespace vm::frontdesk
