#pragma once

#include "shared/forms/ContestoForm.h"

#include "reports/Letterhead.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::authorities {

// What the forms of the reports to the authorities work with: the program's forms, dialogs, shared
// state, error routine and messages, the multi-company switch and the company the main window
// hands over, the printers and report templates, and the company letterhead of a print. The
// program makes one; each test its own.
struct AuthoritiesContext : shared::ContestoForm {
    AuthoritiesContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_,
                       shared::GestoreErrori &errori_, shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands to the form it opens (AziendaSelezionata); none: kept here.
    QString *aziendaSelezionata = nullptr;
    // The letterhead of a company for one print (multi-company mode); none, or no answer: the
    // installation's own.
    std::function<std::optional<reports::Letterhead>(const QString &codiceAzienda)> intestazioneAzienda;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : m_azienda; }
    std::optional<reports::Letterhead> IntestazioneAzienda(const QString &codice) const
    {
        return intestazioneAzienda ? intestazioneAzienda(codice) : std::nullopt;
    }

private:
    QString m_azienda;
};

} // namespace vm::authorities
