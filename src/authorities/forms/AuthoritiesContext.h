#pragma once

#include "shared/forms/ContestoForm.h"

#include "reports/Letterhead.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::authorities {

// What the forms of the reports to the authorities and of the code tables work with: the
// program's forms, dialogs, shared state, error routine and messages, the multi-company switch and
// the company the main window hands over, the company letterhead of a print, the user's folders,
// and the forms of other areas they open. The program makes one; each test its own.
struct AuthoritiesContext : shared::ContestoForm {
    AuthoritiesContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                       shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands to the form it opens (AziendaSelezionata); none: "".
    const QString *aziendaSelezionata = nullptr;
    // The letterhead of a company for one print (multi-company mode); none, or no answer: the
    // installation's own.
    std::function<std::optional<reports::Letterhead>(const QString &codiceAzienda)> intestazioneAzienda;
    // The user's Desktop folder (CartellaSpeciale "Desktop"); "" when the system names none.
    QString cartellaDesktop;

    // The room booking form F_Prenotazione: whether it is open (an open form reads no booking
    // handed over), and showing it once IndicePrenotazioneDaAprire holds the booking. None: the
    // form is not part of the program, and no booking is opened from these lists.
    std::function<bool()> prenotazioneAperta;
    std::function<void()> apriPrenotazione;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : QString(); }
    std::optional<reports::Letterhead> IntestazioneAzienda(const QString &codice) const
    {
        return intestazioneAzienda ? intestazioneAzienda(codice) : std::nullopt;
    }
};

} // namespace vm::authorities
