#pragma once

#include "shared/forms/ContestoForm.h"

#include <functional>

namespace vm::roomservice {

// What the room-service forms work with: the program's forms, dialogs, shared state, error
// routine and messages, the printers and report templates, and the forms of other areas they
// open. The program makes one; each test its own.
struct RoomServiceContext : shared::ContestoForm {
    RoomServiceContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                       shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // The booking form F_Prenotazione, shown once IndicePrenotazioneDaAprire holds the booking;
    // none: no booking is opened from the booked rooms list.
    std::function<void()> apriPrenotazione;
    // Whether the booking form is open: it would keep the booking it shows, so no other is handed
    // to it; none: never.
    std::function<bool()> prenotazioneAperta;
    // The guest record F_SchedaAnagrafica, loaded afresh on the guest handed over in
    // IndiceAnagraficaDaAprire; none: the guests list opens no record.
    std::function<void()> apriSchedaAnagrafica;
};

} // namespace vm::roomservice
