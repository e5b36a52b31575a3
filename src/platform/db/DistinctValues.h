#pragma once

#include "db/Value.h"

#include <QString>

#include <utility>
#include <vector>

namespace vm::db {

// A request for the distinct values of one field of a table (the states of the bookings, the
// titles of the documents), as the lists of the forms show them: Null left out, in the field's
// order (the archive's text order for texts, equal texts once), for Database::distinctValues.
struct DistinctValues {
    QString table = {};
    QString field = {};
    // Only the rows whose fields hold these values.
    std::vector<std::pair<QString, Value>> equal = {};
    // The values from this one on (down from it when descending), itself included; Null: all.
    Value from = {};
    bool descending = false;
    int limit = 0; // the first values only; 0: every one
};

} // namespace vm::db
