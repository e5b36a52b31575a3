#pragma once

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

namespace vm::planning {

// What the occupancy chart works with: the program's forms, dialogs, shared state, error routine
// and messages, the multi-company switch and the company handed between forms, the printers, and
// the room booking form it opens. The program makes one; each test its own.
struct PlanningChartContext : shared::ContestoForm {
    using ContestoForm::ContestoForm;

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company a caller hands to the next form (AziendaSelezionata); none: kept here.
    QString *aziendaSelezionata = nullptr;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : m_azienda; }
    void setAziendaSelezionata(const QString &codice) { (aziendaSelezionata ? *aziendaSelezionata : m_azienda) = codice; }

private:
    QString m_azienda;
};

} // namespace vm::planning
