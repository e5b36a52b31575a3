/*
 * Registers a factory for each form of the guests' registry and opens the guest record on a given
 * guest. Every factory builds its form from the same context, whose missing services are filled in
 * first. A guest's key travels through the shared state, not through the form's constructor.
 */
#include "guests/forms/GuestsForms.h"

#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/F_TourOperator.h"
#include "guests/forms/GuestsContext.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QDesktopServices>

namespace vm::guests {

void GuestsForms::registerIn(GuestsContext &ctx)
{
    // Only what is missing is filled, so a service set by the caller, as a test may do, is kept.
    if (!ctx.printers)
        ctx.printers = [] { return reports::Printers::system(); };
    if (!ctx.apriIndirizzo)
        ctx.apriIndirizzo = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    if (!ctx.segnaleAcustico)
        ctx.segnaleAcustico = [] { QApplication::beep(); };
    // The factories hold the context by reference, so it must outlive the registry's use of them.
    ctx.forms.setFactory<F_SchedaAnagrafica>(std::function<F_SchedaAnagrafica *()>([&ctx] { return new F_SchedaAnagrafica(ctx); }));
    ctx.forms.setFactory<F_ElencoAnagrafiche>(
        std::function<F_ElencoAnagrafiche *()>([&ctx] { return new F_ElencoAnagrafiche(ctx); }));
    ctx.forms.setFactory<F_TourOperator>(std::function<F_TourOperator *()>([&ctx] { return new F_TourOperator(ctx); }));
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        // stampanti() is called each time the form is made, not at registration.
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
}

bool GuestsForms::apriScheda(GuestsContext &ctx, std::int32_t indice)
{
    auto &consegna = ctx.stato.consegne.IndiceAnagraficaDaAprire;
    // A guest shown with changes is asked about before the one handed over takes its place.
    if (auto *aperta = ctx.forms.find<F_SchedaAnagrafica>(); aperta && (!aperta->confirmLeave() || !ctx.forms.unload<F_SchedaAnagrafica>())) {
        // show() brings back the record that stayed open, with the guest it already had.
        consegna = 0;
        ctx.forms.show<F_SchedaAnagrafica>();
        return false;
    }
    // The key is put in place before show(), so that it is there when the new form loads.
    consegna = indice;
    ctx.forms.show<F_SchedaAnagrafica>();
    return true;
}

} // namespace vm::guests
