#pragma once

#include "bookings/ServiziSky.h"
#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

namespace vm::planning {

// What the booking grouping works with: the program's forms, dialogs, shared state, error routine
// and messages, the multi-company switch and the company the main window hands over, and the
// pay-TV link the booking save queues its check-ins to. The program makes one; each test its own.
struct RaggruppamentoContext : shared::ContestoForm {
    using ContestoForm::ContestoForm;

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands over (AziendaSelezionata); none: kept here.
    QString *aziendaSelezionata = nullptr;
    // The pay-TV link; none: no room has pay-TV.
    bookings::ServiziSky *sky = nullptr;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : QString(); }
    bookings::ServiziSky &Sky() { return sky ? *sky : m_skyAssente; }

private:
    bookings::ServiziSky m_skyAssente;
};

} // namespace vm::planning
