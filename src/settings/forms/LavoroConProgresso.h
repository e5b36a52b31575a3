#pragma once

#include "db/ArchiveFile.h"

#include <QString>

#include <functional>

class QWidget;

namespace vm::settings {

// A long piece of work on the archive files (a backup, a restore, a compaction, a purge) run on a
// thread of its own, while a window shows how far it has come and the program's windows go on
// repainting and their timers running. The work must use only connections of its own. Returns
// when the work has ended, throwing on what it threw.
class LavoroConProgresso
{
public:
    using Lavoro = std::function<void(const vm::db::ArchiveFile::Progress &progresso)>;

    static void esegui(QWidget *finestra, const QString &testo, const Lavoro &lavoro);
};

} // namespace vm::settings
