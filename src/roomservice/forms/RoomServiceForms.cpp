/*
 * Tells the form registry how to make the room-service forms and ties three of them to main window
 * commands by name. The factories and commands hold the context by reference and use it only when
 * they run, so it must outlive them. apriSveglie is a second way into the wake-up form, carrying a
 * booking's room and days.
 */
#include "roomservice/forms/RoomServiceForms.h"

#include "roomservice/forms/F_GestioneCamere.h"
#include "roomservice/forms/F_GestioneCamereNEW.h"
#include "roomservice/forms/F_Sveglie.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"


namespace vm::roomservice {

namespace {

// Pairs a form type with its command name; the argument the command receives is ignored.
template <class F>
void moduloServizio(RoomServiceContext &ctx, frontdesk::MainCommandForms &commands, const char *nome)
{
    ctx.forms.setFactory<F>(std::function<F *()>([&ctx] { return new F(ctx); }));
    commands.add(QString::fromLatin1(nome), [&ctx](const auto &) { ctx.forms.show<F>(); });
}

} // namespace

void RoomServiceForms::registerIn(RoomServiceContext &ctx, frontdesk::MainCommandForms &commands)
{
    // The date picker of the day boxes and the printer chooser of the prints' "S".
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    // The printers are asked for when the chooser is made, not at registration.
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    moduloServizio<F_GestioneCamere>(ctx, commands, "F_GestioneCamere");
    moduloServizio<F_Sveglie>(ctx, commands, "F_Sveglie");
    moduloServizio<F_GestioneCamereNEW>(ctx, commands, "F_GestioneCamereNEW");
}

void RoomServiceForms::apriSveglie(RoomServiceContext &ctx, const QString &camera, const QString &dal, const QString &al)
{
    F_Sveglie &sveglie = ctx.forms.show<F_Sveglie>();
    sveglie.nuovaDaPrenotazione(camera, dal, al);
    // Runs even when the hand-over took nothing, so the list is refreshed either way.
    sveglie.Aggiorna_Click();
}

} // namespace vm::roomservice
