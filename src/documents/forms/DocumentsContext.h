#pragma once

#include "documents/forms/StampaDocumento.h"

#include "core/Clock.h"
#include "reports/Printers.h"
#include "reports/ReportEngine.h"
#include "reports/TemplateLocator.h"

#include <QString>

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

namespace vm::documents {

// What the document forms work with: the program's forms, dialogs, shared state, error routine
// and message service, and what they need of the rest of the program. A command whose opener is
// missing is not part of the program yet and stays disabled. The program makes one; each test
// its own.
struct DocumentsContext {
    DocumentsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                     shared::Avvisi &avvisi_)
        : forms(forms_), dialogs(dialogs_), stato(stato_), errori(errori_), avvisi(avvisi_)
    {
    }

    ui::FormRegistry &forms;
    ui::Dialogs &dialogs;
    shared::StatoGlobale &stato;
    shared::GestoreErrori &errori;
    shared::Avvisi &avvisi;

    // Multi-company mode, as the main window holds it; off when not given.
    std::function<bool()> multiAzienda;
    // The printers of the workstation; by default the system's.
    std::function<reports::Printers()> printers;
    // The system beep.
    std::function<void()> segnaleAcustico;

    // The document search, shown after the shown key was handed over in the shared state.
    std::function<void()> apriRicerca;
    // The document utilities over the type, the dates and the numbers given.
    std::function<void(const QString &tipo, const QString &daData, const QString &aData, const QString &daNro,
                       const QString &aNro)>
        apriUtility;
    // The sales statistics.
    std::function<void()> apriStatistiche;
    // The report templates of the document print, and how the companion program is started for a
    // custom layout (by default detached, from its file).
    reports::TemplateLocator templates = reports::TemplateLocator::standard();
    StampaDocumento::AvvioProgramma avvioProgramma;

    reports::Printers stampanti() const { return printers ? printers() : reports::Printers::system(); }
    // The report layer over these printers and templates, printing the program's date and time.
    reports::ReportEngine reportEngine() const
    {
        reports::ReportEngine engine(templates, stampanti());
        engine.setClock([] { return core::Clock::now().toQDateTime(); });
        return engine;
    }
    bool inMultiAzienda() const { return multiAzienda && multiAzienda(); }
    void beep() const
    {
        if (segnaleAcustico)
            segnaleAcustico();
    }
};

} // namespace vm::documents
