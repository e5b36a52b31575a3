#pragma once

#include "shared/forms/ContestoForm.h"

#include <QUrl>

#include <functional>

namespace vm::authorities {
class ElencoProvince;
}

namespace vm::guests {

// What the forms of the guests' registry work with: the program's forms, dialogs, shared state,
// error routine and message service, the province table, and what they need of the other areas
// and of the workstation. The program makes one; each test its own.
struct GuestsContext : shared::ContestoForm {
    GuestsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                  shared::Avvisi &avvisi_, const authorities::ElencoProvince &province_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_), province(province_)
    {
    }

    const authorities::ElencoProvince &province;

    // Whether beach management is switched on in the main window; read when the guest record loads.
    std::function<bool()> gestioneSpiaggia;
    // The room booking form and the beach booking form, shown after the key has been handed over
    // in IndicePrenotazioneDaAprire / IndicePrenotazioneSpiaggiaDaAprire. None: the form is not
    // part of the program, and the guest's bookings cannot be opened from the guest record.
    std::function<void()> apriPrenotazione;
    std::function<void()> apriPrenotazioneSpiaggia;

    // Opens a mailto: or web address with the desktop's program; by default the system's.
    std::function<bool(const QUrl &)> apriIndirizzo;
    // The system beep.
    std::function<void()> segnaleAcustico;
};

} // namespace vm::guests
