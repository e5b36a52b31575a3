#pragma once

#include "beach/ConsegnaPrenotazioneSpiaggia.h"

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

namespace vm::beach {

// What the beach map and the beach layout editor work with: the program's forms, dialogs, shared
// state, error routine and messages; the booking form and picker the map hands places and bookings
// to; the beach catalogue forms, shown by their names ("F_SettoriSpiaggia"); and the administrator
// gate in front of the layout editor. The program makes one; each test its own.
struct MappaContext : shared::ContestoForm {
    using ContestoForm::ContestoForm;

    ConsegnaPrenotazioneSpiaggia consegna;
    // Shows a form of the program by its name; false when there is none of that name.
    std::function<bool(const QString &form)> apriForm;
    // VerificaPasswordAmministratore: true, the editor opens; false, it does not (the gate itself
    // ends the program where it must). None: the gate stays shut.
    std::function<bool()> VerificaPasswordAmministratore;
};

} // namespace vm::beach
