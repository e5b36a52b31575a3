#include "settings/CompattazioneArchivio.h"

#include "core/Paths.h"
#include "db/DbError.h"

#include <QFile>

namespace vm::settings {

using vm::db::ArchiveFile;

QString CompattazioneArchivio::fileDiLavoro(const QString &archivio)
{
    return core::Paths::join(core::Paths::folderOf(archivio), QStringLiteral("compatto.mdb"));
}

void CompattazioneArchivio::esegui(const QString &archivio, const ArchiveFile::Progress &progresso,
                                   const std::function<void(Passo)> &primaDi)
{
    // The compacted copy takes the archive's place: from the test that no program has it open to
    // the rename, none opens it and writes what the copy would not hold.
    const ArchiveFile::Exclusive esclusivo(archivio);
    const QString lavoro = fileDiLavoro(archivio);
    QFile::remove(lavoro); // left by a run that stopped: it never took the archive's place
    const auto passo = [&](Passo p) {
        if (primaDi)
            primaDi(p);
    };
    try {
        passo(Passo::Compattazione);
        ArchiveFile::compactTo(archivio, lavoro, progresso);
        passo(Passo::Verifica);
        if (!ArchiveFile::opensAsArchive(lavoro))
            throw vm::db::DbError(vm::db::err::NotADatabase, QStringLiteral("L'archivio compattato non si apre."));
        passo(Passo::Sostituzione);
        ArchiveFile::replace(lavoro, archivio);
    } catch (...) {
        QFile::remove(lavoro);
        throw;
    }
}

} // namespace vm::settings
