#pragma once

#include "core/Clock.h"
#include "reports/Printers.h"
#include "reports/ReportEngine.h"
#include "reports/TemplateLocator.h"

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

namespace vm::rooms {

// What the room plan, room types and price list windows work with: the program's forms, dialogs,
// shared state, error routine and messages, the multi-company switch, the printers and report
// templates, and the companies form of the configuration. The program makes one; each test its own.
struct RoomsContext {
    RoomsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_,
                 shared::GestoreErrori &errori_, shared::Avvisi &avvisi_)
        : forms(forms_), dialogs(dialogs_), stato(stato_), errori(errori_), avvisi(avvisi_)
    {
    }

    ui::FormRegistry &forms;
    ui::Dialogs &dialogs;
    shared::StatoGlobale &stato;
    shared::GestoreErrori &errori;
    shared::Avvisi &avvisi;

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The workstation's printers; none: the system's.
    std::function<reports::Printers()> printers;
    reports::TemplateLocator templates = reports::TemplateLocator::standard();
    // Shows the companies form (GestioneMultiAzienda); none: its button is disabled.
    std::function<void()> apriGestioneMultiAzienda;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    reports::Printers stampanti() const { return printers ? printers() : reports::Printers::system(); }
    // The report layer over these printers and templates, printing the program's date and time.
    reports::ReportEngine reportEngine() const
    {
        reports::ReportEngine engine(templates, stampanti());
        engine.setClock([] { return core::Clock::now().toQDateTime(); });
        return engine;
    }
};

} // namespace vm::rooms
