#pragma once

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

namespace vm::statistics {

// What the statistics windows work with: the program's forms, dialogs, shared state, error
// routine and messages, the printers and report templates, the multi-company switch and the
// company the main window hands to them. The program makes one; each test its own.
struct StatisticsContext : shared::ContestoForm {
    StatisticsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                      shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands over (AziendaSelezionata); none: kept here.
    QString *aziendaSelezionata = nullptr;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : m_azienda; }
    void setAziendaSelezionata(const QString &codice) { (aziendaSelezionata ? *aziendaSelezionata : m_azienda) = codice; }

private:
    QString m_azienda;
};

} // namespace vm::statistics
