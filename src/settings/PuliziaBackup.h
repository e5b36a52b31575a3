#pragma once

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::settings {

// The clean-up of old backups: in a folder, every file whose name gives a backup day older than
// the most recent days to keep is deleted; the files of one day (311224.mdb and 311224.ldb) go or
// stay together. Files whose names give no day are never touched.
class PuliziaBackup
{
public:
    // The backup day of a file: its name without the last four characters, as six digits (day,
    // month, year of the 2000s), eight digits (day, month, year) or a date text. None otherwise.
    static std::optional<vm::DateTime> giornoBackup(const QString &nome);

    // Of the files listed, those to delete when `numero` backup days are kept: none when `numero`
    // is 0 or less, or when the list holds `numero` files or fewer.
    static QStringList daCancellare(const QStringList &nomi, int numero);

    // The folder's files, in name order, hidden and system files left out.
    static QStringList elencoFile(const QString &cartella);
    // Deletes what daCancellare names in the folder; the names deleted. A folder that cannot be
    // listed loses nothing, and a file that cannot be deleted stays.
    static QStringList pulisci(const QString &cartella, int numero);

    // The work name under which a file is written beside its place before it takes it: the
    // program's process number and the computer's name ("050325.mdb.4711@reception.nuovo"), so
    // that a work left by a run that ended before its rename is known for one.
    static QString nomeLavoro(const QString &percorso);
    // Removes from the folder the work files (and their journals) that runs of this program left
    // when they ended before their rename: those of a process of this computer that is gone,
    // named as nomeLavoro names them or as earlier versions did ("050325.mdb.4711.nuovo"). A work
    // of a process still running, or of another computer sharing the folder, is never touched;
    // nor is any other file. The names removed.
    static QStringList rimuoviLavoriInterrotti(const QString &cartella);
};

} // namespace vm::settings
