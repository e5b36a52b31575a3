/*
 * Gives the form registry a factory for each room window and ties three of those windows to named
 * main window commands. No window is built here: a command only asks the registry to show a form
 * type. Factories and commands all capture the same context by reference, so it must outlive both.
 */
#include "rooms/forms/RoomsForms.h"

#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/F_TipologiaCamere.h"
#include "rooms/forms/RoomsContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::rooms {

namespace {

template <class F>
void factory(RoomsContext &ctx)
{
    // The lambda holds a reference to the context, not a copy, and hands over a raw new form.
    ctx.forms.setFactory<F>(std::function<F *()>([&ctx] { return new F(ctx); }));
}

template <class F>
void opener(RoomsContext &ctx, frontdesk::MainCommandForms &commands, const char *name)
{
    commands.add(QString::fromLatin1(name), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F>(); });
}

} // namespace

void RoomsForms::registerIn(RoomsContext &ctx, frontdesk::MainCommandForms &commands)
{
    factory<F_TipologiaCamere>(ctx);
    factory<F_ConfiguraGriglia>(ctx);
    factory<F_ListinoCamere>(ctx);
    factory<F_ListinoAccessori>(ctx);
    // The printer chooser of the price lists' "S".
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        // stampanti() is called when a chooser is built, not at registration.
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    opener<F_ConfiguraGriglia>(ctx, commands, "F_ConfiguraGriglia");
    opener<F_ListinoCamere>(ctx, commands, "F_ListinoCamere");
    opener<F_ListinoAccessori>(ctx, commands, "F_ListinoAccessori");
}

} // namespace vm::rooms
