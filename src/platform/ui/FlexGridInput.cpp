// FlexGrid: drawing in its window, scrolling, and the operator's mouse and keys.
#include "ui/FlexGrid.h"

#include "ui/FlexGridPainter.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vm::ui {

namespace {

// Shared by each painter made below, so the spans used for hit testing, paging and scrolling are
// laid out at the same scale as the cells on screen.
constexpr double ScreenUnitsPerTwip = 1.0 / Twips::PerPixel;

// Qt reports the mouse in viewport pixels; the mouse signals carry twips, the unit of the grid's
// row and column sizes.
QPointF toTwips(QPointF pixels)
{
    return pixels * Twips::PerPixel;
}

} // namespace

void FlexGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // Painted first, under the cells, so whatever the rows and columns don't cover keeps the
    // background colour.
    painter.fillRect(viewport()->rect(), Colours::toQColor(m_model.palette().backColorBkg));
    const FlexGridPainter drawer(m_model, font(), ScreenUnitsPerTwip);
    FlexGridPainter::Selection selection{m_row, m_col, m_rowSel, m_colSel, false, m_focusRect && hasFocus()};
    // The highlight and the focus rectangle both depend on hasFocus(), which is why the focus
    // events below ask for a repaint.
    selection.highlight = m_highlight == Highlight::Always || (m_highlight == Highlight::WithFocus && hasFocus());
    drawer.paint(painter, drawer.rowSpans(m_topRow, 0, viewport()->height()),
                 drawer.colSpans(m_leftCol, 0, viewport()->width()), &selection);
}

// Looks the point up in the spans laid out from the current top row and left column. Spans are
// half open: a point exactly on a shared edge belongs to the cell after it.
FlexGrid::Hit FlexGrid::cellAt(QPointF point) const
{
    const FlexGridPainter drawer(m_model, font(), ScreenUnitsPerTwip);
    Hit hit;
    for (const FlexGridPainter::Span &span : drawer.rowSpans(m_topRow, 0, viewport()->height()))
        if (point.y() >= span.start && point.y() < span.end)
            hit.row = span.index;
    for (const FlexGridPainter::Span &span : drawer.colSpans(m_leftCol, 0, viewport()->width()))
        if (point.x() >= span.start && point.x() < span.end)
            hit.col = span.index;
    // A hit needs both a row and a column. A point beside the last column but level with a row
    // counts as outside, so callers need to test only hit.row.
    if (hit.row < 0 || hit.col < 0)
        return {};
    return hit;
}

// Returns the column whose right edge lies near the point, or -1. Edges can be taken only in the
// fixed rows, so a grid without any has no edge to drag and a press among the data cells still
// selects.
int FlexGrid::resizableEdgeAt(QPointF point) const
{
    constexpr double Presa = 3; // pixels either side of an edge that take it
    const FlexGridPainter drawer(m_model, font(), ScreenUnitsPerTwip);
    bool titolo = false;
    for (const FlexGridPainter::Span &span : drawer.rowSpans(m_topRow, 0, viewport()->height()))
        if (span.index < fixedRows() && point.y() >= span.start && point.y() < span.end)
            titolo = true;
    if (!titolo)
        return -1;
    int colonna = -1;
    for (const FlexGridPainter::Span &span : drawer.colSpans(m_leftCol, 0, viewport()->width()))
        if (span.end > span.start && std::abs(point.x() - span.end) <= Presa)
            colonna = span.index; // the last one wins: a column closed to 0 stays reachable from its left neighbour
    return colonna;
}

void FlexGrid::setAllowUserResizing(bool allow)
{
    m_allowUserResizing = allow;
    if (!allow) {
        // Also ends a drag under way; the width reached so far stays.
        m_resizingCol = -1;
        viewport()->unsetCursor();
    }
}

// The last scrolling row that may be the top one: the rows from it to the end fill the window.
int FlexGrid::maxTopRow() const
{
    // The size is taken as if no scroll bars were shown, and the room for a bar is subtracted only
    // when the columns are too wide. Measuring the present viewport instead would make the limit
    // depend on whether a bar happens to be visible.
    const QSize area = maximumViewportSize();
    int room = Twips::fromPixels(area.height());
    if (totalWidthTwips() > Twips::fromPixels(area.width()))
        room -= Twips::fromPixels(horizontalScrollBar()->sizeHint().height());
    for (int r = 0; r < fixedRows(); ++r)
        room -= rowHeight(r);
    int top = rows();
    // Counts back from the end while whole rows still fit. With 10 rows of 240 twips, one of them
    // fixed, and 1000 twips left below it, rows 9, 8, 7 and 6 use 960 and the answer is 6.
    while (top > fixedRows() && room - rowHeight(top - 1) >= 0)
        room -= rowHeight(--top);
    // If not even the last row fits, top is still rows() and is brought back to the last row. With
    // no scrolling rows the result is fixedRows().
    return std::clamp(top, fixedRows(), std::max(rows() - 1, fixedRows()));
}

// The same count as maxTopRow(), across: the room lost here is the width of the vertical bar, when
// the rows are too high together. Hidden columns take no room, so they never stop the count.
int FlexGrid::maxLeftCol() const
{
    const QSize area = maximumViewportSize();
    int room = Twips::fromPixels(area.width());
    if (totalHeightTwips() > Twips::fromPixels(area.height()))
        room -= Twips::fromPixels(verticalScrollBar()->sizeHint().width());
    for (int c = 0; c < fixedCols(); ++c)
        room -= colWidth(c);
    int left = cols();
    while (left > fixedCols() && room - colWidth(left - 1) >= 0)
        room -= colWidth(--left);
    return std::clamp(left, fixedCols(), std::max(cols() - 1, fixedCols()));
}

void FlexGrid::updateScrollBars()
{
    // Setting a range or value can call scrollContentsBy() at once. Without this flag it would
    // read both bars halfway through, while the horizontal one still holds its old value, and
    // overwrite m_leftCol.
    m_syncingScrollBars = true;
    const int maxTop = maxTopRow();
    const int maxLeft = maxLeftCol();
    m_topRow = std::clamp(m_topRow, fixedRows(), maxTop);
    m_leftCol = std::clamp(m_leftCol, fixedCols(), maxLeft);
    // Bar values count scrolling rows from 0. With one fixed row and a last top row of 6 the range
    // is 0 to 5, and value 2 means top row 3.
    verticalScrollBar()->setRange(0, maxTop - fixedRows());
    verticalScrollBar()->setPageStep(std::max(1, rows() - maxTop));
    verticalScrollBar()->setValue(m_topRow - fixedRows());
    horizontalScrollBar()->setRange(0, maxLeft - fixedCols());
    horizontalScrollBar()->setPageStep(std::max(1, cols() - maxLeft));
    horizontalScrollBar()->setValue(m_leftCol - fixedCols());
    m_syncingScrollBars = false;
}

// Handles scrolling that starts at the bars. The pixel offsets are ignored because the grid moves
// by whole rows and columns, and the viewport is repainted in full instead of being shifted.
void FlexGrid::scrollContentsBy(int, int)
{
    if (m_syncingScrollBars)
        return;
    m_topRow = fixedRows() + verticalScrollBar()->value();
    m_leftCol = fixedCols() + horizontalScrollBar()->value();
    viewport()->update();
    emit scrolled();
}

void FlexGrid::setTopRow(int row)
{
    const int top = std::clamp(row, fixedRows(), maxTopRow());
    if (top == m_topRow)
        return;
    // updateScrollBars() blocks scrollContentsBy() while it moves the bar, so the repaint and the
    // signal have to be sent from here.
    m_topRow = top;
    updateScrollBars();
    viewport()->update();
    emit scrolled();
}

void FlexGrid::setLeftCol(int col)
{
    const int left = std::clamp(col, fixedCols(), maxLeftCol());
    if (left == m_leftCol)
        return;
    m_leftCol = left;
    updateScrollBars();
    viewport()->update();
    emit scrolled();
}

// Scrolls as little as needed to show the cell. Fixed rows and columns are left out, since they
// don't scroll; the two directions are handled independently.
void FlexGrid::ensureVisible(int row, int col)
{
    const FlexGridPainter drawer(m_model, font(), ScreenUnitsPerTwip);
    if (row >= fixedRows()) {
        if (row < m_topRow) {
            setTopRow(row);
        } else {
            // Move down one row at a time until the row lies wholly in the window.
            for (int guard = rows(); guard > 0; --guard) {
                // Measured again on each pass, since setTopRow() has moved the rows. Each step
                // also emits scrolled(), so a long jump down sends it once per row passed.
                const auto spans = drawer.rowSpans(m_topRow, 0, viewport()->height());
                const auto it = std::find_if(spans.begin(), spans.end(), [row](auto &s) { return s.index == row; });
                if ((it != spans.end() && it->end <= viewport()->height()) || m_topRow >= maxTopRow())
                    break;
                setTopRow(m_topRow + 1);
            }
        }
    }
    if (col >= fixedCols()) {
        if (col < m_leftCol) {
            setLeftCol(col);
        } else {
            // As for the rows: steps right until the column's end is inside the window or the last
            // left column is reached, with the guard bounding the number of steps.
            for (int guard = cols(); guard > 0; --guard) {
                const auto spans = drawer.colSpans(m_leftCol, 0, viewport()->width());
                const auto it = std::find_if(spans.begin(), spans.end(), [col](auto &s) { return s.index == col; });
                if ((it != spans.end() && it->end <= viewport()->width()) || m_leftCol >= maxLeftCol())
                    break;
                setLeftCol(m_leftCol + 1);
            }
        }
    }
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new window size changes how many rows and columns fit. A grid scrolled to its end that
    // grows taller gets a lower maxTopRow(), and m_topRow is pulled back to it.
    updateScrollBars();
}

void FlexGrid::selectByMouse(const Hit &hit, bool extend)
{
    const int lastRow = rows() - 1;
    const int lastCol = cols() - 1;
    const bool fixedRow = hit.row < fixedRows();
    const bool fixedCol = hit.col < fixedCols();
    if (fixedRow || fixedCol) {
        // A title cell selects its whole column, row, or everything from the corner.
        if (!m_allowBigSelection || m_selecting)
            return;
        if (fixedRow && fixedCol)
            select(firstRow(), firstCol(), lastRow, lastCol);
        else if (fixedRow)
            select(firstRow(), hit.col, lastRow, hit.col);
        else
            select(hit.row, firstCol(), hit.row, lastCol);
        return;
    }
    // When extending, the current cell is the fixed end and the hit the moving one. With the
    // current cell in row 3 and a drag to row 6, ByRow selects rows 3 to 6 over all the scrolling
    // columns; without extending, both ends are the hit.
    const int anchorRow = extend ? m_row : hit.row;
    const int anchorCol = extend ? m_col : hit.col;
    switch (m_selectionMode) {
    case SelectionMode::Free: select(anchorRow, anchorCol, hit.row, hit.col); break;
    case SelectionMode::ByRow: select(anchorRow, firstCol(), hit.row, lastCol); break;
    case SelectionMode::ByColumn: select(firstRow(), anchorCol, lastRow, hit.col); break;
    }
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    // Tested before the cell lookup: taking an edge returns early, so it neither moves the current
    // cell nor emits mouseDown().
    if (m_allowUserResizing && event->button() == Qt::LeftButton) {
        if (const int colonna = resizableEdgeAt(event->position()); colonna >= 0) {
            m_resizingCol = colonna;
            m_resizeStartX = event->position().x();
            m_resizeStartWidth = colWidth(colonna);
            return;
        }
    }
    const Hit hit = cellAt(event->position());
    // Set before any signal goes out, so handlers find the cell under the mouse; both are negative
    // when the point is on no cell.
    m_mouseRow = hit.row;
    m_mouseCol = hit.col;
    m_afterDoubleClick = false;
    // Only the left button moves the current cell; forms read it (or mouseRow) in their handlers.
    if (event->button() == Qt::LeftButton && hit.row >= 0) {
        m_selecting = true; // already while the current cell moves: a click is under way
        selectByMouse(hit, event->modifiers() & Qt::ShiftModifier);
    }
    emit mouseDown(event->button(), event->modifiers(), toTwips(event->position()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_resizingCol >= 0) {
        // Measured from where the drag began, not from the last move, so rounding doesn't add up.
        // The width stops at 0: starting at 960 twips, a drag of 1000 to the left gives 0, not
        // -40, which the model would take as a request for the default width.
        const double spostamento = (event->position().x() - m_resizeStartX) * Twips::PerPixel;
        setColWidth(m_resizingCol, std::max(0, m_resizeStartWidth + int(std::lround(spostamento))));
        return;
    }
    if (m_allowUserResizing) {
        if (resizableEdgeAt(event->position()) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    const Hit hit = cellAt(event->position());
    m_mouseRow = hit.row;
    m_mouseCol = hit.col;
    // Dragging over a title cell or outside the cells leaves the selection as it was.
    if (m_selecting && (event->buttons() & Qt::LeftButton) && hit.row >= fixedRows() && hit.col >= fixedCols())
        selectByMouse(hit, true);
    emit mouseMove(event->buttons(), event->modifiers(), toTwips(event->position()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_resizingCol >= 0) {
        m_resizingCol = -1; // a drag of an edge is no click
        return;
    }
    const Hit hit = cellAt(event->position());
    m_mouseRow = hit.row;
    m_mouseCol = hit.col;
    // Cleared before mouseUp() and click(), so their handlers run with the drag already over.
    m_selecting = false;
    emit mouseUp(event->button(), event->modifiers(), toTwips(event->position()));
    // After a double click the release ends it: no second click.
    if (event->button() == Qt::LeftButton && !m_afterDoubleClick)
        emit click();
    m_afterDoubleClick = false;
}

// Qt sends press, release, double click, release. With the left button on a cell the signals are
// mouseDown, mouseUp, click, dblClick, mouseUp: the flag set here keeps the last release from
// adding a click.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const Hit hit = cellAt(event->position());
    m_mouseRow = hit.row;
    m_mouseCol = hit.col;
    if (event->button() != Qt::LeftButton)
        return;
    m_afterDoubleClick = true;
    emit dblClick();
}

// Works out the target cell, selects according to the selection mode, then scrolls to it. Keys not
// listed leave the selection and the scroll position alone.
void FlexGrid::moveByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const FlexGridPainter drawer(m_model, font(), ScreenUnitsPerTwip);
    // One page is the scrolling rows laid out in the window less one, so a row of context remains.
    // With 12 spans and one fixed row a page is 10 rows.
    const int page = std::max(1, int(drawer.rowSpans(m_topRow, 0, viewport()->height()).size()) - fixedRows() - 1);
    const bool extend = modifiers & Qt::ShiftModifier;
    // With Shift the far end of the selection moves and the current cell stays. From current row 3
    // and far end 5, Shift+Down selects rows 3 to 6.
    int row = extend ? m_rowSel : m_row;
    int col = extend ? m_colSel : m_col;
    // Steps over columns of width 0 and returns the starting column when there is no visible one
    // that way.
    auto nextVisibleCol = [this](int from, int step) {
        for (int c = from + step; c >= firstCol() && c < cols(); c += step)
            if (colWidth(c) > 0)
                return c;
        return from;
    };
    switch (key) {
    case Qt::Key_Up: row = std::max(row - 1, firstRow()); break;
    case Qt::Key_Down: row = std::min(row + 1, rows() - 1); break;
    case Qt::Key_PageUp: row = std::max(row - page, firstRow()); break;
    case Qt::Key_PageDown: row = std::min(row + page, rows() - 1); break;
    case Qt::Key_Left: col = nextVisibleCol(col, -1); break;
    case Qt::Key_Right: col = nextVisibleCol(col, +1); break;
    // Home and End start one place outside the scrolling columns, so the first or last column is
    // itself tested for being visible.
    case Qt::Key_Home: col = nextVisibleCol(firstCol() - 1, +1); if (modifiers & Qt::ControlModifier) row = firstRow(); break;
    case Qt::Key_End: col = nextVisibleCol(cols(), -1); if (modifiers & Qt::ControlModifier) row = rows() - 1; break;
    default: return;
    }
    if (extend && m_selectionMode == SelectionMode::Free)
        select(m_row, m_col, row, col);
    else if (m_selectionMode == SelectionMode::ByRow)
        select(extend ? m_row : row, firstCol(), row, cols() - 1);
    else if (m_selectionMode == SelectionMode::ByColumn)
        select(firstRow(), extend ? m_col : col, rows() - 1, col);
    else
        select(row, col, row, col);
    ensureVisible(row, col);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // Sent before the move, so a handler still sees the old current cell; keyPress() follows after
    // it, once per character, and not at all for keys without text.
    emit keyDown(event->key(), event->modifiers());
    moveByKey(event->key(), event->modifiers());
    for (const QChar ch : event->text())
        emit keyPress(ch.unicode());
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void FlexGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // The default row height is derived from the font, so it has to follow each change of it.
    if (event->type() == QEvent::FontChange)
        fontChanged();
}

void FlexGrid::fontChanged()
{
    // Rows are as high as the font needs, and never lower than the old grid's 240 twips.
    m_model.setDefaultRowHeight(std::max(240, Twips::fromPixels(fontMetrics().height() + 3)));
    updateScrollBars();
    viewport()->update();
}

} // namespace vm::ui
