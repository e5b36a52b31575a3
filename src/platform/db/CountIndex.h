#pragma once

#include "db/Database.h"
#include "db/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vm::db {

// A count that the layer keeps beside a table: of the rows that meet its condition, how many each
// value of a key field holds, by the day of a date field. It tells how many rows each key has and
// how many of them come before a day reading a few entries a key, whatever the years stored,
// where counting the rows walks every one of them. Triggers stored in the archive keep it in step
// with every insert, change and delete, whichever program or workstation writes.
struct CountIndexDef {
    QString name;      // its own name, unique for the table
    QString key;       // the field the rows are counted by
    QString dateField; // the date whose day orders them
    // The rows it counts: each field equal to its value (compared as the table compares them).
    std::vector<std::pair<QString, Value>> where;
};

class CountIndex
{
public:
    // A key's rows: the key as one of its rows spells it (keys equal by the field's rules are
    // one: "101" and "101 " for a text), NULL for the rows without one.
    struct Counts {
        Value key;
        std::int64_t all = 0;
        // Those whose date falls on a day before the one asked for, and those without a date.
        std::int64_t before = 0;
    };

    // Creates the index and counts the rows already there, in one step: 3284 when the table has
    // one of that name, 3078 without the table, 3265 for a field it lacks, 3421 for a date field
    // of another kind. What is left of an index whose triggers were lost is made afresh; an index
    // whose counts have no change mark yet gets one, its counts kept.
    static void create(const Database &db, const QString &table, const CountIndexDef &def);
    // Whether the table has the index, triggers included.
    static bool exists(const Database &db, const QString &table, const QString &name);
    // The layer's table that holds the counts: its change mark (ChangeMarks), which create()
    // gives it, moves whenever they change. 3078 without the table.
    static QString countsTable(const Database &db, const QString &table, const QString &name);

    // Every key the index has met, in the key field's order (NULL first), with its rows (a key
    // whose rows are all gone may come with none), for `day` (a day number, 0 being 30/12/1899).
    // Nothing when a row holds a date the index has no day for (a text, a date before that day)
    // or for a day before it: the caller counts those rows itself. 3265 when the table has no
    // such index.
    static std::optional<std::vector<Counts>> before(const Database &db, const QString &table, const QString &name, std::int64_t day);
    // The same, kept with the connection: read whole the first time, then, after writes here or
    // at another workstation, only the keys whose rows were written since (the index keeps a mark
    // for each key), however long ago the rows written fall. Null where before() gives nothing.
    // Inside a transaction they are read and not kept.
    static std::shared_ptr<const std::vector<Counts>> keptBefore(const Database &db, const QString &table, const QString &name,
                                                                 std::int64_t day);
};

} // namespace vm::db
