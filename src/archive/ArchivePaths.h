#pragma once

#include <QString>

namespace vm::archive {

// Where the creation and upgrade run works: the two archives it builds, the program folder (for
// the codes archive) and the user's Documents folder (for the default archive place).
struct ArchivePaths {
    QString mainArchive;     // Archivio.mdb, as the program keeps it in PercorsoArchivio
    QString payTvArchive;    // ArchivioSky.mdb; empty: beside the main archive
    QString programFolder;
    QString documentsFolder;

    // The pay-TV archive the run uses: the given one, or ArchivioSky.mdb beside the main archive.
    QString payTvArchiveOrBeside() const;
    // The default places under Documents: "Archivi Velmora/Archivio.mdb" and ".../ArchivioSky.mdb".
    QString defaultMainArchive() const;
    QString defaultPayTvArchive() const;
};

} // namespace vm::archive
