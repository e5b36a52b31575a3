/*
 * Connects the hall windows to the rest of the program at start. Factories tell the form registry
 * how to make each window, commands open windows by name through that registry, and the remaining
 * functions fill the context's hooks that the booking window calls. The functions keep references
 * to the context and to the commands, so both must outlive every window and command registered
 * here.
 */
#include "halls/forms/HallsForms.h"

#include "halls/forms/F_ListinoSale.h"
#include "halls/forms/F_PlanningSale.h"
#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/F_TipologiaSale.h"
#include "halls/forms/HallsContext.h"
#include "halls/forms/PannelloDocumentoSale.h"
#include "halls/forms/StampaPrenotazioneSale.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

namespace vm::halls {

void HallsForms::registerIn(HallsContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_TipologiaSale>(std::function<F_TipologiaSale *()>([&ctx] { return new F_TipologiaSale(ctx); }));
    ctx.forms.setFactory<F_ListinoSale>(std::function<F_ListinoSale *()>([&ctx] { return new F_ListinoSale(ctx); }));
    // The date picker of the date boxes.
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        // The printers are asked for when the chooser is made, not at registration.
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    ctx.forms.setFactory<F_PrenotazioneSale>(std::function<F_PrenotazioneSale *()>([&ctx] { return new F_PrenotazioneSale(ctx); }));
    commands.add(QStringLiteral("F_TipologiaSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_TipologiaSale>(); });
    commands.add(QStringLiteral("F_PrenotazioneSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_PrenotazioneSale>(); });
    commands.add(QStringLiteral("F_ListinoSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.forms.show<F_ListinoSale>(); });
    ctx.forms.setFactory<F_PlanningSale>(std::function<F_PlanningSale *()>([&ctx] { return new F_PlanningSale(ctx); }));
    ctx.apriPlanningSale = [&ctx] { ctx.forms.show<F_PlanningSale>(); };
    // Goes through the context's own hook, so the main window and the booking window open the
    // planning in the same way.
    commands.add(QStringLiteral("F_PlanningSale"), [&ctx](const frontdesk::MainCommandForms::Request &) { ctx.apriPlanningSale(); });

    // The hall booking window's printout and documents; the document made opens in the document form.
    ctx.stampaPrenotazione = [&ctx](F_PrenotazioneSale &f) { StampaPrenotazioneSale::Anteprima_Click(ctx, f); };
    ctx.costruisciFrameCreaDoc = [&ctx, &commands](F_PrenotazioneSale &f, QFrame &frame) {
        // No pointer is kept: the panel makes itself a child of the frame, which deletes it, and
        // di() finds it again by name.
        new PannelloDocumentoSale(ctx, f, frame, [&commands] { commands.open(QStringLiteral("DocumentoNew_E")); });
    };
    ctx.creaDocumento = [](F_PrenotazioneSale &f) {
        // Looked up at each call, since every booking window has its own panel; a window without
        // one ignores the command.
        if (auto *pannello = PannelloDocumentoSale::di(f))
            pannello->Command1_Click();
    };
    ctx.codiceAziendaClick = [](F_PrenotazioneSale &f) {
        // Only the types are loaded again here; a number already proposed is not renewed by this
        // call.
        if (auto *pannello = PannelloDocumentoSale::di(f))
            pannello->CaricaDocumenti();
    };
}

} // namespace vm::halls
