#pragma once

#include "switchboard/ImportaDaCom.h"

#include "shared/forms/ContestoForm.h"

#include <QIODevice>

#include <functional>

namespace vm::switchboard {

// What the switchboard's forms work with: the program's forms, dialogs, shared state, error
// routine and messages, the one import cycle of the program, and what they need of the main
// window and of the booking form. The program makes one; each test its own.
struct SwitchboardContext : shared::ContestoForm {
    SwitchboardContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                       shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_), importazione(stato_, errori_, avvisi_)
    {
    }

    // The import cycle, run by the main window's poll and by the switchboard form's button.
    ImportaDaCom importazione;
    // The main window's open serial line; nullptr when none is open. By default the line of the
    // loaded main window.
    std::function<QIODevice *()> lineaCentralino;
    // The room booking form F_Prenotazione: whether it is open (an open form reads no booking
    // handed over), and showing it once IndicePrenotazioneDaAprire holds the booking. None: the
    // form is not part of the program, and the call list opens no booking.
    std::function<bool()> prenotazioneAperta;
    std::function<void()> apriPrenotazione;
};

} // namespace vm::switchboard
