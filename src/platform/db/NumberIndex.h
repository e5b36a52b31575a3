#pragma once

#include "db/Database.h"
#include "db/Value.h"

#include <QString>

namespace vm::db {

// An index that the layer keeps on the number a text field begins with, as val() reads it (the
// guests' codes "1", "2", ... "200000"), for the highest number in use without reading every row.
// A text of plain digits (no leading zero, at most 15 digits, trailing blanks aside) is indexed by
// its number, an empty text or Null as 0; any other text (" 12", "0012", "12b") is indexed apart
// and its number read from it when the highest is asked for, so the answer is always val()'s.
// The engine keeps the index with the table's rows, whichever program or workstation writes.
class NumberIndex
{
public:
    // Creates the index on a text field: 3284 when the table has it, 3078 without the table,
    // 3265 for a field it lacks, 3421 for a field that is no text.
    static void create(const Database &db, const QString &table, const QString &field);
    static bool exists(const Database &db, const QString &table, const QString &field);

    // The highest val(field) of the rows that meet `condition` (SQL of the program's own, its
    // values bound from `params`; empty for every row), as a real number; Null without such rows.
    // 3265 when the table has no index on the field.
    static Value highest(const Database &db, const QString &table, const QString &field, const QString &condition = {},
                         const Params &params = {});
};

} // namespace vm::db
