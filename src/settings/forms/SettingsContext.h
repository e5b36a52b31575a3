#pragma once

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

namespace vm::settings {

// What the settings forms and panels work with: the program's forms, dialogs, shared state,
// error routine and busy notice, and the page that tells the computer's public address. The
// program makes one; each test its own.
struct SettingsContext : shared::ContestoForm {
    SettingsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                    shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // The web page that answers with the address it is asked from ("var ip = '...'"); none: the
    // public address reads "(impossibile accedere alla pagina)".
    QString paginaIpPubblico;

    // The document rules' VAT table, loaded again from the settings row after each save; none
    // given: the table is not reloaded.
    std::function<void()> CaricaAliquoteIva;
    // The user's Documents folder, home of the default archive place; empty: the system's.
    QString cartellaDocumenti;
    // "Trasforma in Maiuscole": the title-casing of the codes archive's town names, which tells
    // its own messages and the rows done; none: the command does nothing.
    std::function<void(const std::function<void(int righe)> &contatore)> TrasformaInMaiuscole;
};

} // namespace vm::settings
