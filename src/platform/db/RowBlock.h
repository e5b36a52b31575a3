#pragma once

#include "db/Value.h"

#include <QStringList>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace vm::db {

// The rows' values, row after row, in blocks of whole rows that never move once made: a value the
// caller holds stays where it is while rows are added, and a row's values lie side by side. A
// block's places are made into values only as rows are added.
class RowValues
{
public:
    RowValues() = default;
    RowValues(RowValues &&other) noexcept { *this = std::move(other); }
    RowValues &operator=(RowValues &&other) noexcept;
    RowValues(const RowValues &) = delete;
    RowValues &operator=(const RowValues &) = delete;
    ~RowValues() { clear(); }

    void reset(int columns);
    int rows() const { return m_rows; }
    // A new row at the end, its values NULL.
    Value *append();
    // A new row at the end whose places are not values yet: the caller makes every one of them in
    // place (::new) before it does anything else with these rows; the row counts as held already.
    Value *appendUnmade();
    Value *row(int r) { return m_blocks[std::size_t(r) >> m_shift] + (std::size_t(r) & m_mask) * m_columns; }
    const Value *row(int r) const { return m_blocks[std::size_t(r) >> m_shift] + (std::size_t(r) & m_mask) * m_columns; }

private:
    void clear() noexcept;

    std::vector<Value *> m_blocks; // each the places of 1 << m_shift rows
    std::size_t m_columns = 0;
    std::size_t m_shift = 0; // rows per block: 1 << m_shift
    std::size_t m_mask = 0;
    int m_rows = 0;
};

// The rows of a query read whole, straight from the statement into blocks of whole rows, for a
// reader that keeps the values and writes nothing back through them. The values read as a
// recordset's do; the short texts share blocks as theirs do.
struct RowBlock {
    QStringList names; // the columns, as the archive gives them
    RowValues values;

    std::size_t columns() const { return std::size_t(names.size()); }
    std::size_t rows() const { return std::size_t(values.rows()); }
    std::span<const Value> row(std::size_t r) const { return {values.row(int(r)), columns()}; }
};

} // namespace vm::db
