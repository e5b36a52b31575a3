#pragma once

#include "frontdesk/BookingHandOverTarget.h"
#include "frontdesk/ContattiAssistenza.h"
#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"

#include "archive/ArchiveBuildResult.h"
#include "archive/ArchivePaths.h"
#include "core/Processes.h"
#include "reports/Printers.h"

#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

namespace vm::ui {
class Dialogs;
class FormRegistry;
} // namespace vm::ui

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::frontdesk {

// What the start-up form and the main window work with: the program's forms, dialogs, shared
// state and error routine, the folders, the services and forms of the other areas, and the
// outside connections. The program makes one; each test its own.
struct StartUpContext {
    StartUpContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_,
                   shared::GestoreErrori &errori_)
        : forms(forms_), dialogs(dialogs_), stato(stato_), errori(errori_)
    {
    }

    ui::FormRegistry &forms;
    ui::Dialogs &dialogs;
    shared::StatoGlobale &stato;
    shared::GestoreErrori &errori;

    QString programFolder;   // writable, where Percorso.txt and Utente.txt live
    QString documentsFolder; // where "Archivi Velmora" is made
    QString sharedFolder;    // the exchange folder of the two programs

    // The archive creation and upgrade run; by default the archive area's, with the codes,
    // provinces and countries of the program.
    std::function<archive::ArchiveBuildResult(const archive::ArchivePaths &paths)> creaDB;

    MainWindowServices services;
    MainCommandForms commands;
    // The booking form as the room board hands rooms to it; none: the board books nothing.
    BookingHandOverTarget *bookingTarget = nullptr;

    // The multi-company switch (set from the settings row) and the company handed to the next
    // form; the document rules keep them once they come, until then the window keeps them here.
    bool MultiAzienda = false;
    QString AziendaSelezionata;

    // The printers of the workstation; by default the system's.
    std::function<reports::Printers()> printers;
    // The main window's one rebuild of a missing archive per login has been spent.
    bool avvioRicostruito = false;

    // The outside checks of the main window; an empty host or address skips the check.
    QString timeServer;    // daytime service, TCP port 13
    quint16 timePort = 13;
    QString updateServer;  // base address of the update descriptor
    // The switchboard line: opened on the configured device when the switchboard is on; nothing
    // when it cannot be opened.
    QString serialDevice;
    std::function<std::unique_ptr<QIODevice>(const QString &device)> openSerialLine;
    // The maker's remote-assistance page (Utility > "Assistenza Remota").
    QString assistenzaRemota;
    // The maker's contacts of the about box, and how its links are opened (none: the system's).
    ContattiAssistenza assistenza;
    core::Processes::Launcher apriCollegamento;
};

} // namespace vm::frontdesk
