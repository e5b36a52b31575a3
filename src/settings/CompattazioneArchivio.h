#pragma once

#include "db/ArchiveFile.h"

#include <QString>

#include <functional>

namespace vm::settings {

// The compaction of the main archive in place: a compacted copy is written beside the archive
// under the work name compatto.mdb, checked to open as an archive and put at the archive's place in
// one step. Whatever step fails, or wherever the work stops, the archive's place holds a whole
// archive (the old one or the compacted one) and no work file is left.
class CompattazioneArchivio
{
public:
    enum class Passo { Compattazione, Verifica, Sostituzione };

    static QString fileDiLavoro(const QString &archivio); // compatto.mdb beside the archive

    // Holds the archive for this program alone from its test that no program has it open to the
    // end. Throws DbError when a step fails (3051 when a program of any workstation, or a
    // connection of this one, has the archive open; 3260 when another program holds its lock).
    // `primaDi` is told each step before it runs.
    static void esegui(const QString &archivio, const vm::db::ArchiveFile::Progress &progresso = {},
                       const std::function<void(Passo)> &primaDi = {});
};

} // namespace vm::settings
