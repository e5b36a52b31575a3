#pragma once

#include "core/Clock.h"
#include "reports/Printers.h"
#include "reports/ReportEngine.h"
#include "reports/TemplateLocator.h"

#include <QUrl>

#include <functional>

namespace vm::ui {
class Dialogs;
class FormRegistry;
} // namespace vm::ui

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::authorities {
class ElencoProvince;
}

namespace vm::guests {

// What the forms of the guests' registry work with: the program's forms, dialogs, shared state,
// error routine and message service, the province table, and what they need of the other areas
// and of the workstation. The program makes one; each test its own.
struct GuestsContext {
    GuestsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                  shared::Avvisi &avvisi_, const authorities::ElencoProvince &province_)
        : forms(forms_), dialogs(dialogs_), stato(stato_), errori(errori_), avvisi(avvisi_), province(province_)
    {
    }

    ui::FormRegistry &forms;
    ui::Dialogs &dialogs;
    shared::StatoGlobale &stato;
    shared::GestoreErrori &errori;
    shared::Avvisi &avvisi;
    const authorities::ElencoProvince &province;

    // Whether beach management is switched on in the main window; read when the guest record loads.
    std::function<bool()> gestioneSpiaggia;
    // The room booking form and the beach booking form, shown after the key has been handed over
    // in IndicePrenotazioneDaAprire / IndicePrenotazioneSpiaggiaDaAprire. None: the form is not
    // part of the program, and the guest's bookings cannot be opened from the guest record.
    std::function<void()> apriPrenotazione;
    std::function<void()> apriPrenotazioneSpiaggia;

    // The printers of the workstation; by default the system's.
    std::function<reports::Printers()> printers;
    reports::TemplateLocator templates = reports::TemplateLocator::standard();
    // Opens a mailto: or web address with the desktop's program; by default the system's.
    std::function<bool(const QUrl &)> apriIndirizzo;
    // The system beep.
    std::function<void()> segnaleAcustico;

    reports::Printers stampanti() const { return printers ? printers() : reports::Printers::system(); }
    // The report layer over these printers and templates, printing the program's date and time.
    reports::ReportEngine reportEngine() const
    {
        reports::ReportEngine engine(templates, stampanti());
        engine.setClock([] { return core::Clock::now().toQDateTime(); });
        return engine;
    }
};

} // namespace vm::guests
