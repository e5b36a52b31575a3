#pragma once

#include "shared/forms/ContestoForm.h"

#include "documents/forms/StampaDocumento.h"

#include <QString>

#include <functional>

namespace vm::documents {

// What the document forms work with: the program's forms, dialogs, shared state, error routine
// and message service, and what they need of the rest of the program. A command whose opener is
// missing is not part of the program yet and stays disabled. The program makes one; each test
// its own.
struct DocumentsContext : shared::ContestoForm {
    DocumentsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                     shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the main window holds it; off when not given.
    std::function<bool()> multiAzienda;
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
    // How the companion program is started for a custom layout (by default detached, from its file).
    StampaDocumento::AvvioProgramma avvioProgramma;

    bool inMultiAzienda() const { return multiAzienda && multiAzienda(); }
    void beep() const
    {
        if (segnaleAcustico)
            segnaleAcustico();
    }
};

} // namespace vm::documents
