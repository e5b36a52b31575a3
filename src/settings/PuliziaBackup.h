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
};

} // namespace vm::settings
