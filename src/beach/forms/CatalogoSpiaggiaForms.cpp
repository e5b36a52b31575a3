/*
 * Ties five beach catalogue forms to their names. For each form type one template sets a factory
 * in the form registry, then adds a command that asks the same registry to show that type, so the
 * factory is in place before its command exists.
 */
#include "beach/forms/CatalogoSpiaggiaForms.h"

#include "beach/forms/F_ListinoSpiaggia.h"
#include "beach/forms/F_SettoriSpiaggia.h"
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"
#include "beach/forms/F_TipologiaAttrezzatureSpiaggia.h"
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/ContestoForm.h"
#include "ui/FormRegistry.h"

namespace vm::beach {

namespace {

template <class F>
void registraCatalogo(shared::ContestoForm &ctx, frontdesk::MainCommandForms &commands, const char *nome)
{
    // Both lambdas hold ctx by reference and run long after this function returns, so the context
    // must outlive the factory and the command.
    ctx.forms.setFactory<F>(std::function<F *()>([&ctx] { return new F(ctx); }));
    commands.add(QString::fromLatin1(nome), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F>(); });
}

} // namespace

void CatalogoSpiaggiaForms::registerIn(shared::ContestoForm &ctx, frontdesk::MainCommandForms &commands)
{
    registraCatalogo<F_SettoriSpiaggia>(ctx, commands, "F_SettoriSpiaggia");
    registraCatalogo<F_TipologiaArticoliSpiaggia>(ctx, commands, "F_TipologiaArticoliSpiaggia");
    registraCatalogo<F_TipologiaAttrezzatureSpiaggia>(ctx, commands, "F_TipologiaAttrezzatureSpiaggia");
    registraCatalogo<F_TipologiaPacchettiSpiaggia>(ctx, commands, "F_TipologiaPacchettiSpiaggia");
    registraCatalogo<F_ListinoSpiaggia>(ctx, commands, "F_ListinoSpiaggia");
}

} // namespace vm::beach
