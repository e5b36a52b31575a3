#include "frontdesk/forms/StartUpForms.h"

#include "frontdesk/StartUpArchive.h"
#include "frontdesk/forms/Avvio.h"
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"
#include "frontdesk/forms/StartUpContext.h"

#include "ui/FormRegistry.h"

namespace vm::frontdesk {

void StartUpForms::registerIn(StartUpContext &context)
{
    if (!context.creaDB)
        context.creaDB = [&context](const archive::ArchivePaths &paths) {
            return StartUpArchive::CreaDB(paths, context.errori);
        };
    if (!context.printers)
        context.printers = [] { return reports::Printers::system(); };
    context.forms.setFactory<F_AvvioSelezioneUtente>(
        std::function<F_AvvioSelezioneUtente *()>([&context] { return new F_AvvioSelezioneUtente(context); }));
    context.forms.setFactory<Avvio>(std::function<Avvio *()>([&context] { return new Avvio(context); }));
}

} // namespace vm::frontdesk
