/*
 * Turns away an archive that is in use, then makes the day's backup under a progress caption and
 * reports a failure. The work lambda leaves its outcome in a local variable, so the caller gets a
 * plain bool and the operator has by then been told the reason for a false.
 */
#include "settings/forms/BackupManuale.h"

#include "settings/BackupArchivio.h"
#include "settings/forms/LavoroConProgresso.h"
#include "settings/forms/SettingsContext.h"

#include "core/Clock.h"
#include "shared/FileECartelle.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"

namespace vm::settings {

bool BackupManuale::esegui(SettingsContext &ctx, QWidget *finestra, const QString &cartella)
{
    const QString &archivio = ctx.stato.programma.PercorsoArchivio;
    if (shared::FileInUso(archivio)) {
        ctx.dialogs.message(messaggioInUso(), ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    // Taken before the work starts, so a backup that runs past midnight keeps the day it began on.
    const QString nome = BackupArchivio::NomeFileBackup(core::Clock::today());
    BackupArchivio::Risultato esito;
    LavoroConProgresso::esegui(finestra, QStringLiteral("Backup in corso attendere ..."),
                               [&](const db::ArchiveFile::Progress &progresso) {
                                   esito = BackupArchivio::esegui(archivio, cartella, nome, progresso);
                               });
    if (!esito.eseguito)
        ctx.dialogs.message(QStringLiteral("Attenzione, backup non eseguito: ") + esito.motivo, ui::Buttons::Ok,
                            ui::Icon::Critical);
    return esito.eseguito;
}

} // namespace vm::settings
