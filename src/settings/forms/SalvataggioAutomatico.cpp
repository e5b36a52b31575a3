/*
 * Makes the day's backup of the archive when it is due. ControllaSalvataggioAutomatico decides
 * from the stored switch and the archive's location, calls BackupAutomatico, reports a failure and
 * then opens the form for old backups. BackupAutomatico can also be called alone, and returns a
 * state with a detail: a path when the file exists or was made, a reason when it was not.
 */
#include "settings/forms/SalvataggioAutomatico.h"

#include "settings/BackupArchivio.h"
#include "settings/forms/F_CancellaBackupVecchi.h"
#include "settings/forms/LavoroConProgresso.h"
#include "settings/forms/SettingsContext.h"

#include "core/Clock.h"
#include "core/Paths.h"
#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vm::settings {

void SalvataggioAutomatico::ControllaSalvataggioAutomatico()
{
    const auto &programma = m_ctx.stato.programma;
    const std::optional<db::Database> archivio = m_ctx.errori.open(programma.PercorsoArchivio);
    if (!archivio)
        return;
    // An empty table counts as switched off, since eof() is tested before the value is read; a
    // stored value other than 1 does too.
    const bool attivo = m_ctx.errori.test([&] {
        const db::Recordset riga = archivio->openRecordset(QStringLiteral("select * from configurazioni"));
        return !riga.eof() && riga.value(QStringLiteral("SalvataggioAutomatico")).toDouble() == 1;
    });
    if (!attivo || core::Paths::isNetworkPath(programma.PercorsoArchivio))
        return;
    // A day without its backup is the operator's to know, once, with why; the next load of the
    // main window tries again.
    const frontdesk::EsitoBackup esito = BackupAutomatico();
    if (esito.stato == frontdesk::EsitoBackup::Stato::NonEseguito)
        m_ctx.dialogs.message(messaggioNonEseguito(esito.dettaglio), ui::Buttons::Ok, ui::Icon::Exclamation);
    // Reached after all three outcomes, so a failed backup does not hold up the cleaning of the
    // old ones.
    m_ctx.forms.show<F_CancellaBackupVecchi>();
}

QString SalvataggioAutomatico::messaggioNonEseguito(const QString &motivo)
{
    return QStringLiteral("Attenzione, il backup automatico di oggi non è stato effettuato: ") + motivo;
}

frontdesk::EsitoBackup SalvataggioAutomatico::BackupAutomatico()
{
    using Stato = frontdesk::EsitoBackup::Stato;
    const auto &stato = m_ctx.stato;
    // The name comes from today's date, which makes the test for an existing file below a test for
    // today's backup.
    const QString nome = BackupArchivio::NomeFileBackup(core::Clock::today());
    const QString cartella = stato.configurazione.PercorsoBackupAutomatico;
    if (cartella.trimmed().isEmpty())
        return {Stato::NonEseguito, QStringLiteral("nella configurazione non è indicata la cartella dei backup automatici.")};
    const QString file = BackupArchivio::percorsoBackup(cartella, nome);
    // The file is the sole record that the day is done: if it is removed, the next run makes it
    // again.
    if (QFileInfo(file).exists())
        return {Stato::GiaPresente, file};
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Informazione"), QStringLiteral("Backup in corso attendere ..."), 600, 0);
    // Lets the notice be drawn before the work starts.
    QCoreApplication::processEvents();
    // A backup that cannot be made is tried again at the next load of the main window.
    frontdesk::EsitoBackup esito{Stato::NonEseguito, QString()};
    // The job sets esito from the worker thread, and esegui returns only when that thread has
    // ended, so the value is complete when it is read below. If the job throws first, the state
    // stays NonEseguito and the catch adds the reason.
    try {
        LavoroConProgresso::esegui(nullptr, QStringLiteral("Backup in corso attendere ..."),
                                   [&](const db::ArchiveFile::Progress &progresso) {
                                       const BackupArchivio::Risultato r =
                                           BackupArchivio::esegui(stato.programma.PercorsoArchivio, cartella, nome, progresso);
                                       esito = r.eseguito ? frontdesk::EsitoBackup{Stato::Eseguito, r.percorso}
                                                          : frontdesk::EsitoBackup{Stato::NonEseguito, r.motivo};
                                   });
    } catch (const std::exception &e) {
        esito.dettaglio = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    // Covers an exception of unknown type and a refusal without a reason, so that the operator's
    // message does not end after the colon.
    if (esito.stato == Stato::NonEseguito && esito.dettaglio.isEmpty())
        esito.dettaglio = QStringLiteral("errore durante la copia dell'archivio.");
    QCoreApplication::processEvents();
    return esito;
}

} // namespace vm::settings
