#pragma once

#include "db/CountIndex.h"
#include "db/IntervalIndex.h"
#include "db/NumberIndex.h"
#include "db/Schema.h"

#include <QString>

#include <vector>

namespace vm::archive {

// The layout of one archive table as this version of the program expects it: the table is
// created with its first field, then every further field, every index, interval index, count index and number index
// is added in order.
struct TableLayout {
    QString name;
    QString logLine; // the creation log's line once the table has been checked
    std::vector<db::FieldDef> fields;
    std::vector<db::IndexDef> indexes;
    std::vector<db::IntervalIndexDef> intervals;
    std::vector<db::CountIndexDef> counts;
    std::vector<QString> numberIndexes; // text fields indexed by the number they begin with
    // Indexes an earlier version added that this one removes where it finds them.
    std::vector<QString> droppedIndexes;

    // The field a new table is created with; an existing table never receives it later.
    const db::FieldDef &keyField() const { return fields.front(); }
};

} // namespace vm::archive
