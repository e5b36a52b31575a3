/*
 * Carries out the program's changes to the grid and draws it on a page. Contents, looks and sizes
 * are kept in m_model, while the widget itself holds the current cell, the selection and the
 * scrolled position. A change of counts or sizes ends in layoutChanged, which brings the current
 * cell back into range and refreshes the scroll bars; a change of looks or text alone ends in
 * repaintCells. The current cell and selection are changed here through select, which is also
 * where their signals are raised. Between setRedraw(false) and setRedraw(true) the model goes on
 * changing but no repaint is requested.
 */
#include "ui/FlexGrid.h"

#include "db/Recordset.h"
#include "ui/FlexGridPainter.h"
#include "ui/Twips.h"

#include <QPaintDevice>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vm::ui {

FlexGrid::FlexGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true); // mouseMove and mouseRow follow the pointer
    fontChanged();
}

// The model changes first, because layoutChanged reads the new counts to decide where the current
// cell may stay. The other setters of counts and sizes keep the same order.
void FlexGrid::setRows(int rows)
{
    m_model.setRows(rows);
    layoutChanged();
}

void FlexGrid::setCols(int cols)
{
    m_model.setCols(cols);
    layoutChanged();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    m_model.setFixedRows(fixedRows);
    layoutChanged();
}

void FlexGrid::setFixedCols(int fixedCols)
{
    m_model.setFixedCols(fixedCols);
    layoutChanged();
}

void FlexGrid::setColWidth(int col, int twips)
{
    m_model.setColWidth(col, twips);
    layoutChanged();
}

void FlexGrid::setColWidths(int col, int lastCol, int twips)
{
    // The widths go straight to the model so that a run of columns costs one layout pass instead
    // of one for each column.
    for (int c = col; c <= lastCol; ++c)
        m_model.setColWidth(c, twips);
    layoutChanged();
}

void FlexGrid::setRowHeight(int row, int twips)
{
    m_model.setRowHeight(row, twips);
    layoutChanged();
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    // Alignment moves no cell edge, so a repaint is enough and the layout is left alone.
    m_model.setColAlignment(col, alignment);
    repaintCells();
}

void FlexGrid::setFixedAlignment(int col, Qt::Alignment alignment)
{
    m_model.setFixedAlignment(col, alignment);
    repaintCells();
}

void FlexGrid::setWordWrap(bool wrap)
{
    m_model.setWordWrap(wrap);
    repaintCells();
}

namespace {

// Gives a reference into the palette passed in, so one switch serves both reading and writing a
// colour. A new role needs its case here, or it falls through to backColor.
int &paletteEntry(FlexGridModel::Palette &palette, FlexGrid::ColourRole role)
{
    using Role = FlexGrid::ColourRole;
    switch (role) {
    case Role::BackColor: return palette.backColor;
    case Role::ForeColor: return palette.foreColor;
    case Role::BackColorFixed: return palette.backColorFixed;
    case Role::ForeColorFixed: return palette.foreColorFixed;
    case Role::BackColorSel: return palette.backColorSel;
    case Role::ForeColorSel: return palette.foreColorSel;
    case Role::BackColorBkg: return palette.backColorBkg;
    case Role::GridColor: return palette.gridColor;
    case Role::GridColorFixed: return palette.gridColorFixed;
    }
    return palette.backColor;
}

} // namespace

int FlexGrid::colour(ColourRole role) const
{
    // A copy, because paletteEntry wants a palette it may change and this method is const.
    FlexGridModel::Palette palette = m_model.palette();
    return paletteEntry(palette, role);
}

void FlexGrid::setColour(ColourRole role, int colour)
{
    paletteEntry(m_model.palette(), role) = colour;
    repaintCells();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    m_model.setText(row, col, text);
    repaintCells();
}

void FlexGrid::setCellBackColor(int row, int col, int colour)
{
    // editFormat may give nullptr, and then nothing is written. The other setters of a single
    // cell's look make the same test.
    if (FlexGridModel::Format *format = m_model.editFormat(row, col))
        format->backColor = colour;
    repaintCells();
}

void FlexGrid::setCellBackColors(int row, int col, const std::vector<int> &colours)
{
    m_model.setBackColors(row, col, colours);
    repaintCells();
}

void FlexGrid::fillCellBackColor(int row, int col, int lastCol, int colour)
{
    m_model.fillBackColor(row, col, lastCol, colour);
    repaintCells();
}

void FlexGrid::fillCellText(int row, int col, int lastCol, const QString &text, Qt::Alignment alignment)
{
    m_model.fillText(row, col, lastCol, text, alignment);
    repaintCells();
}

void FlexGrid::setCellForeColor(int row, int col, int colour)
{
    if (FlexGridModel::Format *format = m_model.editFormat(row, col))
        format->foreColor = colour;
    repaintCells();
}

bool FlexGrid::cellFontBold(int row, int col) const
{
    const FlexGridModel::Format *format = m_model.format(row, col);
    // bold is optional: a cell that was never given one follows the grid's own font, while one set
    // to false stays light even in a bold grid.
    return format && format->bold ? *format->bold : font().bold();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    if (FlexGridModel::Format *format = m_model.editFormat(row, col))
        format->bold = bold;
    repaintCells();
}

double FlexGrid::cellFontSize(int row, int col) const
{
    const FlexGridModel::Format *format = m_model.format(row, col);
    // Falls back on the grid's font like cellFontBold. Qt gives -1 here when that font was sized
    // in pixels.
    return format && format->fontSize ? *format->fontSize : font().pointSizeF();
}

void FlexGrid::setCellFontSize(int row, int col, double points)
{
    if (FlexGridModel::Format *format = m_model.editFormat(row, col))
        format->fontSize = points;
    repaintCells();
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    if (FlexGridModel::Format *format = m_model.editFormat(row, col))
        format->alignment = alignment;
    repaintCells();
}

QPixmap FlexGrid::cellPicture(int row, int col) const
{
    const FlexGridModel::Format *format = m_model.format(row, col);
    return format && format->picture ? *format->picture : QPixmap();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap &picture)
{
    if (FlexGridModel::Format *format = m_model.editFormat(row, col))
        format->picture = picture;
    repaintCells();
}

int FlexGrid::firstRow() const
{
    // With 1 fixed row of 10 this is 1. When every row is fixed it is the last row, and 0 when
    // there are none, so the result is never negative.
    return fixedRows() < rows() ? fixedRows() : std::max(rows() - 1, 0);
}

int FlexGrid::firstCol() const
{
    return fixedCols() < cols() ? fixedCols() : std::max(cols() - 1, 0);
}

void FlexGrid::select(int row, int col, int rowSel, int colSel)
{
    // Kept at 0 or more even for an empty grid, since std::clamp needs its upper limit not to lie
    // below the lower one.
    const int lastRow = std::max(rows() - 1, 0);
    const int lastCol = std::max(cols() - 1, 0);
    row = std::clamp(row, 0, lastRow);
    rowSel = std::clamp(rowSel, 0, lastRow);
    col = std::clamp(col, 0, lastCol);
    colSel = std::clamp(colSel, 0, lastCol);
    // Nothing is raised when nothing changes, so a handler that sets the same cell again does not
    // start an endless round of signals.
    if (row == m_row && col == m_col && rowSel == m_rowSel && colSel == m_colSel)
        return;
    // Worked out before the members are overwritten. The signals come after all four are stored,
    // so handlers read the new position; extending the selection without moving the cell raises
    // selChange alone.
    const bool moved = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    repaintCells();
    if (moved)
        emit rowColChange();
    emit selChange();
}

void FlexGrid::setRow(int row)
{
    // An index out of range is ignored, not clamped. The columns selected are kept: with (2,1) to
    // (5,3) selected, setRow(4) leaves (4,1) to (4,3). A fixed row is accepted, but the next
    // layoutChanged moves the cell down to firstRow().
    if (row >= 0 && row < rows())
        select(row, m_col, row, m_colSel);
}

void FlexGrid::setCol(int col)
{
    if (col >= 0 && col < cols())
        select(m_row, col, m_rowSel, col);
}

void FlexGrid::setRowSel(int row)
{
    if (row >= 0 && row < rows())
        select(m_row, m_col, row, m_colSel);
}

void FlexGrid::setColSel(int col)
{
    if (col >= 0 && col < cols())
        select(m_row, m_col, m_rowSel, col);
}

void FlexGrid::setHighlight(Highlight highlight)
{
    m_highlight = highlight;
    repaintCells();
}

void FlexGrid::setFocusRect(bool shown)
{
    m_focusRect = shown;
    repaintCells();
}

QRect FlexGrid::cellRectTwips() const
{
    // Fixed cells are measured from the edge, the others from the first one shown after the fixed
    // part. With 1 fixed column, column 4 shown first and all widths 500, column 6 lies at 500 + 2
    // * 500 = 1500, and column 2, scrolled away, at 500 - 2 * 500 = -500.
    auto offset = [](int index, int fixed, int first, auto sizeOf) {
        int position = 0;
        for (int i = 0; i < fixed; ++i)
            position += sizeOf(i);
        if (index < fixed) {
            position = 0;
            for (int i = 0; i < index; ++i)
                position += sizeOf(i);
        } else if (index >= first) {
            for (int i = first; i < index; ++i)
                position += sizeOf(i);
        } else {
            for (int i = index; i < first; ++i)
                position -= sizeOf(i);
        }
        return position;
    };
    const int x = offset(m_col, fixedCols(), m_leftCol, [this](int c) { return colWidth(c); });
    const int y = offset(m_row, fixedRows(), m_topRow, [this](int r) { return rowHeight(r); });
    return QRect(x, y, colWidth(m_col), rowHeight(m_row));
}

void FlexGrid::addItem(const QString &tabSeparated, int index)
{
    // A negative index or one past the end appends. Texts beyond the last column are dropped
    // below.
    const int at = index < 0 || index > rows() ? rows() : index;
    m_model.insertRow(at);
    const QStringList texts = tabSeparated.split(QLatin1Char('\t'));
    for (int c = 0; c < std::min(int(texts.size()), cols()); ++c)
        m_model.setText(at, c, texts.at(c));
    layoutChanged();
}

void FlexGrid::removeItem(int row)
{
    // The limit of one remaining row holds for scrolling rows only; a fixed row can be removed.
    if (row < 0 || row >= rows() || (row >= fixedRows() && rows() - fixedRows() <= 1))
        return;
    m_model.removeRow(row);
    layoutChanged();
}

void FlexGrid::clear()
{
    m_model.clear();
    repaintCells();
}

void FlexGrid::setRedraw(bool redraw)
{
    // Calls are not counted: a single setRedraw(true) turns drawing on again, however many times
    // it was turned off.
    viewport()->setUpdatesEnabled(redraw);
    if (redraw) {
        updateScrollBars();
        viewport()->update();
    }
}

void FlexGrid::fillFromRecordset(vm::db::Recordset &records)
{
    m_model.fill(records);
    m_topRow = fixedRows();
    m_leftCol = fixedCols();
    layoutChanged();
    // layoutChanged only pulls the cell into range, so a cell further down would stay there; this
    // takes it back to the first one.
    select(firstRow(), firstCol(), firstRow(), firstCol());
}

void FlexGrid::fillFromSql(const vm::db::Database &db, const QString &sql, const vm::db::Params &params)
{
    vm::db::Recordset records = db.openRecordset(sql, params);
    fillFromRecordset(records);
}

void FlexGrid::paintTo(QPainter &painter, QPointF topLeftTwips, const FlexGridPainter::TextFit &fit) const
{
    // The painter must already be active on a device, whose resolution is read here. At 600 dots
    // per inch a column of 1440 twips, one inch, comes out 600 units wide.
    const double unitsPerTwip = double(painter.device()->logicalDpiX()) / Twips::PerInch;
    const FlexGridPainter drawer(m_model, font(), unitsPerTwip, fit);
    // The spans start from the fixed counts instead of m_topRow and m_leftCol, so the page does
    // not depend on how far the grid is scrolled.
    drawer.paint(painter, drawer.rowSpans(fixedRows(), topLeftTwips.y() * unitsPerTwip),
                 drawer.colSpans(fixedCols(), topLeftTwips.x() * unitsPerTwip));
}

// The lower limit is applied here and the upper one in select: cut from 10 rows to 4, a current
// row of 7 becomes 3. This can raise rowColChange and selChange, so handlers may run inside a call
// that only changes a size or a count.
void FlexGrid::layoutChanged()
{
    // Keep the current cell and the scrolled position inside what is left.
    select(std::max(m_row, firstRow()), std::max(m_col, firstCol()), std::max(m_rowSel, firstRow()),
           std::max(m_colSel, firstCol()));
    updateScrollBars();
    repaintCells();
}

void FlexGrid::repaintCells()
{
    // Filled with its redraw off, the grid is drawn once when it is turned back on.
    if (viewport()->updatesEnabled())
        viewport()->update();
}

} // namespace vm::ui
