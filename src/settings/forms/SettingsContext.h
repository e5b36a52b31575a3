#pragma once

#include "reports/Printers.h"

#include <QString>

#include <functional>

namespace vm::ui {
class Dialogs;
class FormRegistry;
} // namespace vm::ui

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// What the settings forms and panels work with: the program's forms, dialogs, shared state,
// error routine and busy notice, and the page that tells the computer's public address. The
// program makes one; each test its own.
struct SettingsContext {
    SettingsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_,
                    shared::GestoreErrori &errori_, shared::Avvisi &avvisi_)
        : forms(forms_), dialogs(dialogs_), stato(stato_), errori(errori_), avvisi(avvisi_)
    {
    }

    ui::FormRegistry &forms;
    ui::Dialogs &dialogs;
    shared::StatoGlobale &stato;
    shared::GestoreErrori &errori;
    shared::Avvisi &avvisi;

    // The web page that answers with the address it is asked from ("var ip = '...'"); none: the
    // public address reads "(impossibile accedere alla pagina)".
    QString paginaIpPubblico;

    // The printers of the workstation; none given: the system's.
    std::function<reports::Printers()> printers;
    // The document rules' VAT table, loaded again from the settings row after each save; none
    // given: the table is not reloaded.
    std::function<void()> CaricaAliquoteIva;
    // The user's Documents folder, home of the default archive place; empty: the system's.
    QString cartellaDocumenti;
};

} // namespace vm::settings
