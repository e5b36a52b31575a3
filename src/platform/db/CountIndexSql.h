#pragma once

// Internal to the data-access layer: what the count index's writing and reading share (the steps
// of days its counts are kept at, the names of its tables and indexes).

#include "db/Database.h"
#include "db/DbError.h"
#include "db/IndexSql.h"

#include <QString>

namespace vm::db::countsql {

// The counts are kept at three steps of days, for the rows whose date is a number from 0 on: by
// 512 days, by 32 days and by day. The rows before a day are those of the 512-day steps before
// it, then of the 32-day steps and the days up to it: a few entries a key. Rows without a date
// are kept apart (always before), and so are the rows whose date has no day the steps know (a
// text), which the reader counts itself.
enum Level { ByCoarse = 0, ByFine = 1, ByDay = 2, NoDate = 3, OtherDate = 4 };
constexpr int kCoarseShift = 9; // 512 days
constexpr int kFineShift = 5;   // 32 days

// The counts, and the index that reads them a key at a time.
inline QString countsTableOf(const QString &table, const QString &name) { return QStringLiteral("_vm_ci_%1_%2").arg(table, name); }
inline QString byKeyIndexOf(const QString &table, const QString &name) { return QStringLiteral("_vm_cx_%1_%2").arg(table, name); }
// The keys' marks: for each key, the number of the last write that changed its counts (each
// write takes a number above every other), and the index that finds the keys written after one.
inline QString keyMarksOf(const QString &table, const QString &name) { return QStringLiteral("_vm_ck_%1_%2").arg(table, name); }
inline QString byMarkIndexOf(const QString &table, const QString &name) { return QStringLiteral("_vm_cm_%1_%2").arg(table, name); }

// The table's name as the archive spells it: 3078 without the table.
inline QString tableNamed(const Database &db, const QString &table)
{
    const QString name = indexsql::storedName(db, table);
    if (name.isEmpty())
        throw DbError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));
    return name;
}

// Whether the index keeps its keys' marks: their table and indexes, and triggers that write them.
bool keepsKeyMarks(const Database &db, const QString &table, const QString &name);

} // namespace vm::db::countsql
