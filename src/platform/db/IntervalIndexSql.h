#pragma once

// Internal to the data-access layer: what the interval index's writing and reading share (the
// entries' numbers, the index's own record, the boxes as SQL).

#include "db/Database.h"
#include "db/IntervalIndex.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace vm::db::intervalsql {

// The index is an R*Tree of 32-bit whole numbers beside the table: a point per row, its two day
// values. The key rides in the entry's number with the row's: key * 2^32 + rowid, so that reading
// it costs nothing; a key that is no whole number from 0 to 2^31 - 2 (a room named "12b") is kept
// as NoKey and read from the row when asked for.
constexpr std::int64_t kMin = -2147483647; // the range of the points
constexpr std::int64_t kMax = 2147483647;
constexpr std::int64_t kNoKey = 2147483647;
constexpr std::int64_t kRowSpan = 4294967296; // rowids 1 to 2^32 - 1
constexpr qsizetype kRowsBoundApart = 200;

enum class KeyKind { None, Number, Text };

struct Entry {
    QString table;   // as the archive spells it
    QString sqlName; // the R*Tree's own table
    QString keyField;
    KeyKind keyKind = KeyKind::None;
};

// Numbers as a JSON list, bound as one value and read with json_each.
template <typename Numbers>
inline QString jsonList(const Numbers &numbers)
{
    QByteArray list;
    list.reserve(qsizetype(numbers.size()) * 8 + 2);
    list += '[';
    for (const std::int64_t n : numbers) {
        if (list.size() > 1)
            list += ',';
        list += QByteArray::number(static_cast<qlonglong>(n));
    }
    list += ']';
    return QString::fromLatin1(list);
}

// The index when it is whole (its table and triggers there), looked up once while the schema
// stands; required() fails with 3265 when it is not.
std::optional<Entry> whole(const Database &db, const QString &table, const QString &name);
Entry required(const Database &db, const QString &table, const QString &name);
// A field of the table by any spelling, as the table spells it: 3265 when it lacks one, 3421 for
// one of another kind than `kinds` (any kind when empty).
QString fieldOf(const Database &db, const QString &table, const QString &field, std::initializer_list<FieldType> kinds,
                FieldType *kind = nullptr);
// The day an entry holds of a stored date in `column` (an SQL expression).
QString dayOf(const QString &column);
// A box's ranges on the entries (named `entry`, "r." or none), their values added to `params`.
QString condition(const IntervalIndex::Box &box, Params &params, const QString &entry = QString());

} // namespace vm::db::intervalsql
