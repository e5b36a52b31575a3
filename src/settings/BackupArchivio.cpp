#include "settings/BackupArchivio.h"

#include "settings/PuliziaBackup.h"

#include "core/Paths.h"
#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vm::settings {

QString BackupArchivio::NomeFileBackup(const vm::DateTime &giorno)
{
    return QStringLiteral("%1%2%3.mdb")
        .arg(giorno.day(), 2, 10, QLatin1Char('0'))
        .arg(giorno.month(), 2, 10, QLatin1Char('0'))
        .arg(giorno.year() % 100, 2, 10, QLatin1Char('0'));
}

QString BackupArchivio::percorsoBackup(const QString &cartella, const QString &nome)
{
    return core::Paths::join(cartella, nome);
}

BackupArchivio::Risultato BackupArchivio::esegui(const QString &archivio, const QString &cartella, const QString &nome,
                                                 const vm::db::ArchiveFile::Progress &progresso)
{
    Risultato r;
    r.percorso = percorsoBackup(cartella, nome);
    if (!QFileInfo(cartella).isDir() && !QDir().mkdir(cartella)) {
        r.motivo = QStringLiteral("la cartella '%1' non esiste e non può essere creata.").arg(cartella);
        return r;
    }
    // The work name is this program's own: another workstation backing up into the same folder
    // at the same moment writes a file of its own. What runs that ended before their rename left
    // there (as large as the archive) goes first.
    PuliziaBackup::rimuoviLavoriInterrotti(cartella);
    const QString lavoro = PuliziaBackup::nomeLavoro(r.percorso);
    QFile::remove(lavoro);
    try {
        vm::db::ArchiveFile::compactTo(archivio, lavoro, progresso);
        if (!vm::db::ArchiveFile::opensAsArchive(lavoro))
            throw vm::db::DbError(vm::db::err::NotADatabase, QStringLiteral("la copia non si apre come archivio."));
        vm::db::ArchiveFile::replace(lavoro, r.percorso);
        r.eseguito = QFileInfo(r.percorso).isFile();
    } catch (const vm::db::DbError &e) {
        QFile::remove(lavoro);
        r.motivo = e.description();
    }
    return r;
}

bool BackupArchivio::SalvaPercorsoBackupComePredefinito(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                        const QString &cartella)
{
    return errori.write(stato.programma.PercorsoArchivio,
                        QStringLiteral("Attenzione, il percorso di backup non è stato memorizzato come predefinito."),
                        [&](const vm::db::Database &db) {
                            vm::db::Recordset rs = db.openRecordset(QStringLiteral("select * from configurazioni"));
                            // The archive's one settings row, made when it has none yet: no record of a form is added again here.
                            if (rs.eof())
                                rs.addNew();
                            else
                                rs.edit();
                            rs.setValue(QStringLiteral("PercorsoBackup"), cartella);
                            rs.update();
                        });
}

} // namespace vm::settings
