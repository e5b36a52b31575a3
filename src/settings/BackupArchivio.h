#pragma once

#include "db/ArchiveFile.h"
#include "db/DateTime.h"

#include <QString>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// The backups of the main archive: one file a day, named by the day ("050325.mdb" for 5 March
// 2025), in a backup folder. A backup is a compacted copy of the archive, without its free pages
// however few they are, taken through the engine while the archive may be in use (writers of other
// workstations wait, none is half in it), written under a work name beside its place, checked to
// open as an archive and only then put in place, replacing a backup of the same day in one step: a
// backup that fails leaves the earlier file of the day as it was and no part of itself, and one
// that was killed before its rename leaves a work file that the next backup into the folder removes.
class BackupArchivio
{
public:
    struct Risultato {
        bool eseguito = false;
        QString percorso; // the backup file
        QString motivo;   // why it was not made
    };

    // "ddmmyy.mdb": two digits each of day, month and year.
    static QString NomeFileBackup(const vm::DateTime &giorno);
    // The backup file of a folder: the folder and the name joined, with or without a final separator.
    static QString percorsoBackup(const QString &cartella, const QString &nome);

    // Creates the folder when missing (one level: a folder whose parent is missing gets nothing)
    // and makes the backup of `archivio` named `nome` in it.
    static Risultato esegui(const QString &archivio, const QString &cartella, const QString &nome,
                            const vm::db::ArchiveFile::Progress &progresso = {});

    // SalvaPercorsoBackupComePredefinito: the folder into Configurazioni.PercorsoBackup (the row
    // added when there is none); false when the archive refused (the operator has been told).
    static bool SalvaPercorsoBackupComePredefinito(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                   const QString &cartella);
};

} // namespace vm::settings
