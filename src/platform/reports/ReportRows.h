#pragma once

#include "reports/Selection.h"

#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vm::db {
class Database;
}

namespace vm::reports {

class ReportQuery;

// The rows a report prints, read whole before anything is drawn. Columns are "Tabella.Campo".
class ReportRows
{
public:
    ReportRows() = default;
    explicit ReportRows(const QStringList &columns) : m_columns(columns) {}

    static ReportRows load(const db::Database &db, const ReportQuery &query);

    void append(std::vector<db::Value> values); // one value per column
    int count() const { return m_count; }
    const QStringList &columns() const { return m_columns; }
    // The column of a field, matched without regard to case; -1 when the rows lack it.
    int column(const FieldRef &field) const;
    const db::Value &value(int row, int column) const;

private:
    QStringList m_columns;
    std::vector<db::Value> m_values; // row after row
    int m_count = 0;
};

} // namespace vm::reports
