#pragma once

#include "core/Processes.h"

#include <QString>

namespace vm::frontdesk {

// The updater program of the update buttons: Download.exe of the program folder, copied into the
// shared folder as Downloadtmp.exe and started from there. This system delivers no updater, so
// the buttons normally answer "Funzione non disponibile".
class StartUpUpdater
{
public:
    static constexpr const char *Updater = "Download.exe";
    static constexpr const char *Copy = "Downloadtmp.exe";
    static constexpr const char *NotAvailable = "Funzione non disponibile";

    using Launcher = core::Processes::Launcher;

    // Whether the program folder holds the updater: without it the buttons answer at once, before
    // offering a backup for an update that cannot run.
    static bool available(const QString &programFolder);
    // False when the program folder holds no updater. Otherwise replaces the copy and starts it
    // (without arguments, in the shared folder); failures of the copy or the start are not told.
    static bool launch(const QString &programFolder, const QString &sharedFolder, const Launcher &start = {});
};

} // namespace vm::frontdesk
