#pragma once

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace vm::db {

// A change mark that the layer keeps beside a table: a number that triggers stored in the archive
// raise with every insert, change and delete of the table's rows, whichever program or
// workstation writes. What was worked out from a table's rows is right for as long as its mark
// stands, whatever else was written to the archive meanwhile (Database::keptWhile).
class ChangeMarks
{
public:
    // Gives the table its mark, in one step: 3078 without the table. Nothing is written when it
    // has one already.
    static void watch(const Database &db, const QString &table);
    // Whether the table has its mark, triggers included.
    static bool watched(const Database &db, const QString &table);
    // The tables' marks as they stand now; nothing when one of them has none.
    static std::optional<std::vector<std::int64_t>> read(const Database &db, const QStringList &tables);
};

} // namespace vm::db
