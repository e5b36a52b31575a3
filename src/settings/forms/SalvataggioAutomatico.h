#pragma once

#include "frontdesk/MainWindowServices.h"

namespace vm::settings {

struct SettingsContext;

// The daily backup of the main window: when the main window loads with the automatic backup on
// and the archive on this workstation's own disks, the day's backup is made in the automatic
// backup folder (unless it is there already) and the old backups of the manual folder are
// cleaned up. Asks nothing; a backup that could not be made is told once, with its reason, and
// the program goes on. The update commands tell what it did themselves.
class SalvataggioAutomatico
{
public:
    explicit SalvataggioAutomatico(SettingsContext &ctx) : m_ctx(ctx) {}

    // Avvio.ControllaSalvataggioAutomatico.
    void ControllaSalvataggioAutomatico();
    // Avvio.BackupAutomatico: the day's backup, when the automatic folder lacks it. Also run by the
    // update buttons, which ask and tell what it did.
    frontdesk::EsitoBackup BackupAutomatico();

    // What the operator is told when the day's backup could not be made.
    static QString messaggioNonEseguito(const QString &motivo);

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
