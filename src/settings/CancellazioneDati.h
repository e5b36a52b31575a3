#pragma once

#include "db/DateTime.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::settings {

// The purge of old data: the documents (instalments, lines, headers) dated before a day and the
// room bookings taken before it, with every guest row and line of those bookings. Rows of the day
// itself and rows without a date stay; nothing else is touched.
class CancellazioneDati
{
public:
    // How many of the steps are done.
    using Avanzamento = std::function<void(int fatti, int passi)>;
    static constexpr int Passi = 6;

    // The day an operator typed as dd/mm/yyyy (or d/m/yy); none for anything else.
    static std::optional<vm::DateTime> leggiData(const QString &testo);

    // Deletes, as part of the caller's transaction, and answers the rows really deleted.
    static int cancella(const vm::db::Database &archivio, const vm::DateTime &giorno, const Avanzamento &avanzamento = {});
};

} // namespace vm::settings
