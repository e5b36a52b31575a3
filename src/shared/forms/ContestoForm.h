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

// What every area's forms work with: the program's forms, dialogs, shared state, error routine and
// messages, and the workstation's printers with the report templates. Each area's context adds
// what its own forms need of the rest of the program.
struct ContestoForm {
    ContestoForm(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, StatoGlobale &stato_, GestoreErrori &errori_,
                 Avvisi &avvisi_)
        : forms(forms_), dialogs(dialogs_), stato(stato_), errori(errori_), avvisi(avvisi_)
    {
    }

    ui::FormRegistry &forms;
    ui::Dialogs &dialogs;
    StatoGlobale &stato;
    GestoreErrori &errori;
    Avvisi &avvisi;

    // The workstation's printers; none: the system's.
    std::function<reports::Printers()> printers;
    reports::TemplateLocator templates = reports::TemplateLocator::standard();

    reports::Printers stampanti() const { return printers ? printers() : reports::Printers::system(); }
    // The report layer over these printers and templates, printing the program's date and time.
    reports::ReportEngine reportEngine() const
    {
        reports::ReportEngine engine(templates, stampanti());
        engine.setClock([] { return core::Clock::now().toQDateTime(); });
        return engine;
    }
};

} // namespace vm::shared
