/*
 * Connects the beach booking form to its callers through registry factories, a main window command
 * and the callbacks of the map's hand-over. What to open travels in the shared state `consegne`,
 * not in arguments, so it has to be filled before a call. The stored lambdas keep the context by
 * reference, so it must outlive them.
 */
#include "beach/forms/PrenotazioneSpiaggiaForms.h"

#include "beach/ConsegnaPrenotazioneSpiaggia.h"
#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/F_SelezionaPrenotazione.h"
#include "beach/forms/PrenotazioneSpiaggiaContext.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

namespace vm::beach {

void PrenotazioneSpiaggiaForms::registerIn(PrenotazioneSpiaggiaContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_PrenotazioneSpiaggia>(
        std::function<F_PrenotazioneSpiaggia *()>([&ctx] { return new F_PrenotazioneSpiaggia(ctx); }));
    ctx.forms.setFactory<F_SelezionaPrenotazione>(
        std::function<F_SelezionaPrenotazione *()>([&ctx] { return new F_SelezionaPrenotazione(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    commands.add(QStringLiteral("F_PrenotazioneSpiaggia"), [&ctx](const frontdesk::MainCommandForms::Request &) { apri(ctx); });
}

bool PrenotazioneSpiaggiaForms::apri(PrenotazioneSpiaggiaContext &ctx)
{
    auto &consegne = ctx.stato.consegne;
    F_PrenotazioneSpiaggia *aperta = ctx.forms.find<F_PrenotazioneSpiaggia>();
    // With no form open, the hand-over is left untouched here and the answer is true whatever it
    // holds.
    if (!aperta) {
        ctx.forms.show<F_PrenotazioneSpiaggia>();
        return true;
    }
    bool presa = true;
    if (consegne.IndicePrenotazioneSpiaggiaDaAprire != 0) {
        // Cleared before the message, so that the refused key is not met again at the next call.
        consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;
        ctx.dialogs.message(QStringLiteral("Attenzione, chiudere la prenotazione della spiaggia aperta prima di aprirne un'altra."),
                            ui::Buttons::Ok, ui::Icon::Exclamation);
        presa = false;
    } else if (!consegne.ElencoPrenotazioneMultiplaSpiaggia[1][0].isEmpty()) {
        presa = aperta->PrendiArticoliPrenotati();
    }
    // Reached after a refusal too, so the open form is shown in either case. With neither a key
    // nor places handed over, `presa` is still true.
    ctx.forms.show(aperta);
    return presa;
}

void PrenotazioneSpiaggiaForms::collega(PrenotazioneSpiaggiaContext &ctx, ConsegnaPrenotazioneSpiaggia &consegna)
{
    consegna.prenotazioneAperta = [&ctx] { return ctx.forms.isLoaded<F_PrenotazioneSpiaggia>(); };
    consegna.apriPrenotazione = [&ctx] { ctx.forms.show<F_PrenotazioneSpiaggia>(); };
    consegna.consegnaAPrenotazioneAperta = [&ctx] {
        F_PrenotazioneSpiaggia *aperta = ctx.forms.find<F_PrenotazioneSpiaggia>();
        // Unlike in apri, a key is refused here without a message and stays in the shared state.
        if (!aperta || ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire != 0)
            return false;
        return aperta->PrendiArticoliPrenotati(false);
    };
    consegna.selezionaPrenotazione = [&ctx](const QString &codice, const QString &numero, const vm::DateTime &dal, const vm::DateTime &al) {
        return F_SelezionaPrenotazione::scegli(ctx, codice, numero, dal, al);
    };
}

} // namespace vm::beach
