#pragma once

#include "reports/Selection.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vm::reports {

// Where a template's rows come from: a table, the tables joined to it (LEFT JOIN on equal
// fields, so a row without its partner still prints) and the order of the rows.
struct DataSource {
    struct Join {
        QString table;
        std::vector<std::pair<FieldRef, FieldRef>> on; // pairs of fields that must be equal
    };
    struct Order {
        FieldRef field;
        bool descending = false;
    };

    QString table; // empty: the template prints no rows, only its fixed bands
    std::vector<Join> joins;
    std::vector<Order> order;

    QStringList tables() const
    {
        QStringList names;
        if (!table.isEmpty())
            names.append(table);
        for (const Join &j : joins)
            names.append(j.table);
        return names;
    }
};

} // namespace vm::reports
