/*
 * Stores the grid's cells and sizes and works out how each cell looks. A look is resolved in
 * layers: the cell's own format first, then for alignment its column's, then the grid's palette or
 * a rule based on the text. Every row keeps exactly m_cols cells, m_columns has the same length,
 * and the fixed counts never exceed the grid's size; the range checks rely on this before
 * indexing. The operations that change the grid's shape keep these lengths in step. Sizes below 0
 * stand for the default, while 0 is a real size.
 */
#include "ui/FlexGridModel.h"

#include "db/Recordset.h"

#include <QRegularExpression>

#include <algorithm>

namespace vm::ui {

FlexGridModel::FlexGridModel()
{
    // A new grid, as the old control started: two rows and two columns, one of each fixed.
    setCols(2);
    setRows(2);
    // The fixed counts are clamped to the present size, so they come after the rows and columns
    // exist; set earlier they would end up as 0.
    setFixedRows(1);
    setFixedCols(1);
}

void FlexGridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    const int before = this->rows();
    m_rows.resize(std::size_t(rows));
    // Only new rows need cells. Going from 5 rows to 8 fills rows 5 to 7; going down drops the
    // last rows with their contents.
    for (int r = before; r < rows; ++r)
        m_rows[std::size_t(r)].cells.resize(std::size_t(m_cols));
    // A fixed count lowered here isn't restored when the grid grows again.
    m_fixedRows = std::min(m_fixedRows, rows);
}

void FlexGridModel::setCols(int cols)
{
    m_cols = std::max(cols, 0);
    m_columns.resize(std::size_t(m_cols));
    // Resized in every row, so that a column index valid for the grid is valid in each of them.
    // Texts and looks of columns cut off are lost.
    for (Row &row : m_rows)
        row.cells.resize(std::size_t(m_cols));
    m_fixedCols = std::min(m_fixedCols, m_cols);
}

void FlexGridModel::setFixedRows(int fixedRows)
{
    m_fixedRows = std::clamp(fixedRows, 0, rows());
}

void FlexGridModel::setFixedCols(int fixedCols)
{
    m_fixedCols = std::clamp(fixedCols, 0, m_cols);
}

const QString &FlexGridModel::text(int row, int col) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const QString none;
    return contains(row, col) ? m_rows[std::size_t(row)].cells[std::size_t(col)].text : none;
}

void FlexGridModel::setText(int row, int col, const QString &text)
{
    if (contains(row, col))
        m_rows[std::size_t(row)].cells[std::size_t(col)].text = text;
}

// The pointer leads into the cell itself: don't keep it across a change of rows or columns, which
// may move or destroy the cell.
const FlexGridModel::Format *FlexGridModel::format(int row, int col) const
{
    if (!contains(row, col))
        return nullptr;
    const std::optional<Format> &format = m_rows[std::size_t(row)].cells[std::size_t(col)].format;
    return format ? &*format : nullptr;
}

FlexGridModel::Format *FlexGridModel::editFormat(int row, int col)
{
    if (!contains(row, col))
        return nullptr;
    std::optional<Format> &format = m_rows[std::size_t(row)].cells[std::size_t(col)].format;
    // Creates an empty format on first use. The cell then has a look of its own with nothing set,
    // and the colour and alignment lookups still fall through to the defaults.
    if (!format)
        format.emplace();
    return &*format;
}

void FlexGridModel::setBackColors(int row, int col, const std::vector<int> &colours)
{
    if (row < 0 || row >= rows() || col < 0)
        return;
    std::vector<Cell> &cells = m_rows[std::size_t(row)].cells;
    // Stops at the last column: in 6 columns, 5 colours from column 4 set only columns 4 and 5. A
    // negative start is refused above, since it would shift the colours.
    const std::size_t end = std::min(cells.size(), std::size_t(col) + colours.size());
    for (std::size_t c = std::size_t(col); c < end; ++c) {
        std::optional<Format> &format = cells[c].format;
        if (!format)
            format.emplace();
        format->backColor = colours[c - std::size_t(col)];
    }
}

void FlexGridModel::fillBackColor(int row, int col, int lastCol, int colour)
{
    if (row < 0 || row >= rows())
        return;
    std::vector<Cell> &cells = m_rows[std::size_t(row)].cells;
    // Both ends are cut to the grid, so -2 to 99 in 5 columns fills 0 to 4; a last column before
    // the first fills nothing.
    for (int c = std::max(col, 0); c <= std::min(lastCol, m_cols - 1); ++c) {
        std::optional<Format> &format = cells[std::size_t(c)].format;
        if (!format)
            format.emplace();
        format->backColor = colour;
    }
}

void FlexGridModel::fillText(int row, int col, int lastCol, const QString &text, Qt::Alignment alignment)
{
    if (row < 0 || row >= rows())
        return;
    std::vector<Cell> &cells = m_rows[std::size_t(row)].cells;
    for (int c = std::max(col, 0); c <= std::min(lastCol, m_cols - 1); ++c) {
        Cell &cell = cells[std::size_t(c)];
        cell.text = text;
        // Keeps an existing format, so colours and font set earlier survive the new text.
        if (!cell.format)
            cell.format.emplace();
        cell.format->alignment = alignment;
    }
}

int FlexGridModel::backColor(int row, int col) const
{
    const Format *own = format(row, col);
    if (own && own->backColor)
        return *own->backColor;
    // A position outside the grid has no format and gets one of the palette's colours too.
    return isFixed(row, col) ? m_palette.backColorFixed : m_palette.backColor;
}

int FlexGridModel::foreColor(int row, int col) const
{
    const Format *own = format(row, col);
    if (own && own->foreColor)
        return *own->foreColor;
    return isFixed(row, col) ? m_palette.foreColorFixed : m_palette.foreColor;
}

Qt::Alignment FlexGridModel::alignment(int row, int col) const
{
    const Format *own = format(row, col);
    if (own && own->alignment)
        return *own->alignment;
    if (col >= 0 && col < m_cols) {
        const Column &column = m_columns[std::size_t(col)];
        // A fixed cell takes its column's fixed alignment, and without one the column's ordinary
        // alignment.
        if (isFixed(row, col) && column.fixedAlignment)
            return *column.fixedAlignment;
        if (column.alignment)
            return *column.alignment;
    }
    // Digits with points and commas count as a number, with an optional sign and outer spaces:
    // "-1.234,50" goes right, "12 kg" and an empty text go left.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d[\\d.,]*\\s*$"));
    const bool isNumber = number.match(text(row, col)).hasMatch();
    return (isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

int FlexGridModel::colWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    const int width = m_columns[std::size_t(col)].width;
    // Looked up on each call, so unset columns share the default; a stored 0 stays 0 and hides the
    // column.
    return width < 0 ? m_defaultColWidth : width;
}

void FlexGridModel::setColWidth(int col, int twips)
{
    if (col >= 0 && col < m_cols)
        m_columns[std::size_t(col)].width = twips < 0 ? -1 : twips;
}

int FlexGridModel::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    const int height = m_rows[std::size_t(row)].height;
    return height < 0 ? m_defaultRowHeight : height;
}

void FlexGridModel::setRowHeight(int row, int twips)
{
    // Any negative height is stored as -1, and the row then follows later changes of the default
    // height.
    if (row >= 0 && row < rows())
        m_rows[std::size_t(row)].height = twips < 0 ? -1 : twips;
}

int FlexGridModel::totalWidth() const
{
    int total = 0;
    for (int c = 0; c < m_cols; ++c)
        total += colWidth(c);
    return total;
}

int FlexGridModel::totalHeight() const
{
    int total = 0;
    for (int r = 0; r < rows(); ++r)
        total += rowHeight(r);
    return total;
}

std::optional<Qt::Alignment> FlexGridModel::colAlignment(int col) const
{
    // No value means either that the column has no alignment set or that it doesn't exist.
    return col >= 0 && col < m_cols ? m_columns[std::size_t(col)].alignment : std::nullopt;
}

void FlexGridModel::setColAlignment(int col, std::optional<Qt::Alignment> alignment)
{
    if (col >= 0 && col < m_cols)
        m_columns[std::size_t(col)].alignment = alignment;
}

void FlexGridModel::setFixedAlignment(int col, std::optional<Qt::Alignment> alignment)
{
    if (col >= 0 && col < m_cols)
        m_columns[std::size_t(col)].fixedAlignment = alignment;
}

void FlexGridModel::insertRow(int at)
{
    at = std::clamp(at, 0, rows());
    Row row;
    row.cells.resize(std::size_t(m_cols));
    // The fixed count doesn't move: a row inserted at 0 above one fixed row becomes the title row,
    // and the old title scrolls.
    m_rows.insert(m_rows.begin() + at, std::move(row));
}

void FlexGridModel::removeRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    m_rows.erase(m_rows.begin() + row);
    // Removing a fixed row makes the next row fixed in its place; the count drops only when too
    // few rows remain.
    m_fixedRows = std::min(m_fixedRows, rows());
}

void FlexGridModel::clear()
{
    for (Row &row : m_rows)
        for (Cell &cell : row.cells)
            cell = Cell();
}

void FlexGridModel::fill(vm::db::Recordset &records)
{
    const int fields = records.fieldCount();
    // Done before any record row is added, because insertRow() sizes its cells by m_cols. One
    // fixed column and 3 fields give 4 columns, with the fields in 1 to 3.
    setCols(m_fixedCols + fields);
    const int fixedRows = m_fixedRows;
    setRows(fixedRows);
    clear();
    m_fixedRows = fixedRows;
    if (fixedRows > 0)
        for (int f = 0; f < fields; ++f)
            setText(fixedRows - 1, m_fixedCols + f, records.fieldName(f));
    // With no records the grid keeps just its fixed rows, and the recordset isn't moved.
    if (records.recordCount() == 0)
        return;
    // Each record is appended, so no row has to shift. The recordset is left at its end, and the
    // fixed columns of the new rows stay empty.
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        const int row = rows();
        insertRow(row);
        for (int f = 0; f < fields; ++f)
            setText(row, m_fixedCols + f, records.value(f).toString());
    }
}

} // namespace vm::ui
