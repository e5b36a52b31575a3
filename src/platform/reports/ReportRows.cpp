/*
 * Reads a query's whole result into one flat array and finds values in it by row and column
 * number. load and append both add exactly one value per column for each row counted, which the
 * arithmetic in value relies on.
 */
#include "reports/ReportRows.h"

#include "reports/ReportQuery.h"

#include "db/Database.h"

namespace vm::reports {

ReportRows ReportRows::load(const db::Database &db, const ReportQuery &query)
{
    ReportRows rows(query.columns());
    db::Recordset rs = db.openRecordset(query.sql(), query.params());
    const int width = int(query.columns().size());
    rows.m_values.reserve(size_t(rs.recordCount()) * size_t(width));
    while (!rs.eof()) {
        for (int i = 0; i < width; ++i)
            rows.m_values.push_back(rs.value(i));
        ++rows.m_count;
        rs.moveNext();
    }
    return rows;
}

void ReportRows::append(std::vector<db::Value> values)
{
    // A short list is filled up with default values and a long one cut, so the rows after it stay
    // aligned.
    values.resize(size_t(m_columns.size()));
    for (db::Value &v : values)
        m_values.push_back(std::move(v));
    ++m_count;
}

int ReportRows::column(const FieldRef &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString &c = m_columns[i];
        // The length is compared first: it makes the index of the dot valid and leaves no
        // characters between the two names.
        if (c.size() == field.table.size() + field.field.size() + 1
            && c.startsWith(field.table, Qt::CaseInsensitive) && c[field.table.size()] == u'.'
            && c.endsWith(field.field, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

const db::Value &ReportRows::value(int row, int column) const
{
    // With 3 columns, row 2 and column 1 give index 7. Nothing is checked here, so a -1 from
    // column() must be ruled out before.
    return m_values[size_t(row) * size_t(m_columns.size()) + size_t(column)];
}

} // namespace vm::reports
