#pragma once

#include "frontdesk/MainWindowServices.h"

namespace vm::settings {

struct SettingsContext;

// The daily backup of the main window: when the main window loads with the automatic backup on
// and the archive on this workstation's own disks, the day's backup is made in the automatic
// backup folder (unless it is there already) and the old backups of the manual folder are
// cleaned up. Asks nothing and tells nothing; the update commands tell what it did.
class SalvataggioAutomatico
{
public:
    explicit SalvataggioAutomatico(SettingsContext &ctx) : m_ctx(ctx) {}

    // Avvio.ControllaSalvataggioAutomatico.
    void ControllaSalvataggioAutomatico();
    // Avvio.BackupAutomatico: the day's backup, when the automatic folder lacks it. Also run by the
    // update buttons, which ask and tell what it did.
    frontdesk::EsitoBackup BackupAutomatico();

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
