/*
 * Derives archive locations by joining path strings; nothing here checks that a folder exists or
 * creates one.
 */
#include "archive/ArchivePaths.h"

#include "core/Paths.h"

namespace vm::archive {

using core::Paths;

namespace {

const QString kArchiveFolder = QStringLiteral("Archivi Velmora");

} // namespace

QString ArchivePaths::payTvArchiveOrBeside() const
{
    if (!payTvArchive.isEmpty())
        return payTvArchive;
    // With the main archive at D:/Hotel/Archivio.mdb, an empty payTvArchive gives ArchivioSky.mdb
    // in D:/Hotel.
    return Paths::join(Paths::folderOf(mainArchive), QStringLiteral("ArchivioSky.mdb"));
}

QString ArchivePaths::defaultMainArchive() const
{
    return Paths::join(Paths::join(documentsFolder, kArchiveFolder), QStringLiteral("Archivio.mdb"));
}

QString ArchivePaths::defaultPayTvArchive() const
{
    return Paths::join(Paths::join(documentsFolder, kArchiveFolder), QStringLiteral("ArchivioSky.mdb"));
}

} // namespace vm::archive
