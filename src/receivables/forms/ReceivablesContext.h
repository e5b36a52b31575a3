#pragma once

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vm::receivables {

// The amount and the note of a partial payment, carried between the receivables window and the
// dialog ImmissioneSaldo: the window fills them and shows the dialog; "Confermo" writes back what
// was typed, "Annulla" leaves them as they were.
struct ConsegnaSaldo {
    QString NotaPagamento;
    QString ValorePagamento;
    // The amount "Confermo" read from ValorePagamento; none after "Annulla".
    std::optional<double> Importo;
};

// What the receivables forms work with: the program's forms, dialogs, shared state, error routine
// and messages, the multi-company switch and the company the main window hands over. The program
// makes one; each test its own.
struct ReceivablesContext : shared::ContestoForm {
    ReceivablesContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_,
                       shared::GestoreErrori &errori_, shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands to the form it opens (AziendaSelezionata); none: "".
    const QString *aziendaSelezionata = nullptr;
    std::shared_ptr<ConsegnaSaldo> consegnaSaldo = std::make_shared<ConsegnaSaldo>();

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : QString(); }
};

} // namespace vm::receivables
