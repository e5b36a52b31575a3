#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::statistics {

// The lists that the statistics window offers from the archive. Throws DbError.
class ElenchiStatistiche
{
public:
    // The nations of the guests of the bookings (every guest, arrived or not), each once, in
    // ascending order, without the empty ones; of one company's guest rows when one is given.
    static QStringList nazioni(const vm::db::Database &archivio, const std::optional<QString> &azienda);
};

} // namespace vm::statistics
