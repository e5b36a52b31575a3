#pragma once

#include "db/Database.h"
#include "ui/FlexGridModel.h"
#include "ui/FlexGridPainter.h"

#include <QAbstractScrollArea>
#include <QPointF>

class QPainter;

namespace vm::db {
class Recordset;
}

namespace vm::ui {

// The grid of the forms' lists and planning boards: cells by row and column index, fixed title
// rows and columns that stay in place while the rest scrolls, per-cell colours (Windows RGB
// numbers, read back exactly), bold, font size, alignment and pictures, column widths and row
// heights in twips (width 0 hides a column), a current cell with a selection, and filling from
// the archive. Not editable: forms edit through a box of their own over the current cell.
// Moving the current cell raises rowColChange and selChange whether the operator or the program
// moves it, as the forms expect.
class FlexGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class SelectionMode { Free, ByRow, ByColumn };
    enum class Highlight { Never, Always, WithFocus };
    enum class ColourRole { BackColor, ForeColor, BackColorFixed, ForeColorFixed, BackColorSel, ForeColorSel,
                            BackColorBkg, GridColor, GridColorFixed };

    explicit FlexGrid(QWidget *parent = nullptr);

    const FlexGridModel &model() const { return m_model; }

    int rows() const { return m_model.rows(); }
    int cols() const { return m_model.cols(); }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return m_model.fixedRows(); }
    int fixedCols() const { return m_model.fixedCols(); }
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    int colWidth(int col) const { return m_model.colWidth(col); }
    void setColWidth(int col, int twips);
    void setColWidths(int col, int lastCol, int twips); // the columns from col to lastCol
    int rowHeight(int row) const { return m_model.rowHeight(row); }
    void setRowHeight(int row, int twips);
    std::optional<Qt::Alignment> colAlignment(int col) const { return m_model.colAlignment(col); }
    void setColAlignment(int col, Qt::Alignment alignment);
    void setFixedAlignment(int col, Qt::Alignment alignment);
    bool wordWrap() const { return m_model.wordWrap(); }
    void setWordWrap(bool wrap);
    // AllowUserResizing for columns: the operator drags a column's right edge in the title rows to
    // change its width (a column may be closed to 0). Off unless set.
    bool allowUserResizing() const { return m_allowUserResizing; }
    void setAllowUserResizing(bool allow);
    int colour(ColourRole role) const;
    void setColour(ColourRole role, int colour);

    QString textMatrix(int row, int col) const { return m_model.text(row, col); }
    void setTextMatrix(int row, int col, const QString &text);
    QString text() const { return textMatrix(m_row, m_col); } // the current cell
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    int cellBackColor(int row, int col) const { return m_model.backColor(row, col); }
    void setCellBackColor(int row, int col, int colour);
    // The same for runs of a row's cells at once (FlexGridModel::setBackColors and the like).
    void setCellBackColors(int row, int col, const std::vector<int> &colours);
    void fillCellBackColor(int row, int col, int lastCol, int colour);
    void fillCellText(int row, int col, int lastCol, const QString &text, Qt::Alignment alignment);
    int cellForeColor(int row, int col) const { return m_model.foreColor(row, col); }
    void setCellForeColor(int row, int col, int colour);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    double cellFontSize(int row, int col) const;
    void setCellFontSize(int row, int col, double points);
    Qt::Alignment cellAlignment(int row, int col) const { return m_model.alignment(row, col); }
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    QPixmap cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture);

    int row() const { return m_row; }
    int col() const { return m_col; }
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    void setRow(int row); // also collapses rowSel onto it
    void setCol(int col); // also collapses colSel onto it
    void setRowSel(int row);
    void setColSel(int col);
    SelectionMode selectionMode() const { return m_selectionMode; }
    void setSelectionMode(SelectionMode mode) { m_selectionMode = mode; }
    Highlight highlight() const { return m_highlight; }
    void setHighlight(Highlight highlight);
    void setFocusRect(bool shown);
    // Whether a click on a fixed cell selects its whole column or row (on by default).
    void setAllowBigSelection(bool allow) { m_allowBigSelection = allow; }

    int topRow() const { return m_topRow; } // first scrolling row shown
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // The cell under the pointer at the last mouse event, -1 off the cells.
    int mouseRow() const { return m_mouseRow; }
    // The left button went down over a cell and is not let go yet: a click under way.
    bool clickInCorso() const { return m_selecting; }
    int mouseCol() const { return m_mouseCol; }
    // The current cell's place in twips within the grid's window (it may lie outside when scrolled away).
    QRect cellRectTwips() const;

    // A row from texts joined by tabs, at `index` or at the end. removeItem leaves the last
    // scrolling row in place, as the old grid refused to remove it.
    void addItem(const QString &tabSeparated, int index = -1);
    void removeItem(int row);
    void clear(); // texts and looks; the layout stays
    void setRedraw(bool redraw);

    // The query's rows in the grid, with the field names in the title row (see FlexGridModel::fill).
    void fillFromRecordset(vm::db::Recordset &records);
    void fillFromSql(const vm::db::Database &db, const QString &sql, const vm::db::Params &params = {});

    int totalWidthTwips() const { return m_model.totalWidth(); }
    int totalHeightTwips() const { return m_model.totalHeight(); }
    // Draws every row and column at their twips size on a page (printer, PDF or image), at the
    // device's resolution, the top left corner at `topLeftTwips`. No selection is drawn. `fit`
    // sets each cell's text in its cell, as a print sets it.
    void paintTo(QPainter &painter, QPointF topLeftTwips, const FlexGridPainter::TextFit &fit = {}) const;

signals:
    void click();
    void dblClick();
    void selChange();
    void rowColChange();
    void scrolled();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(int keyAscii);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Hit {
        int row = -1;
        int col = -1;
    };
    Hit cellAt(QPointF point) const;
    // The column whose right edge lies under the point, within the title rows; -1 elsewhere.
    int resizableEdgeAt(QPointF point) const;
    void select(int row, int col, int rowSel, int colSel);
    void selectByMouse(const Hit &hit, bool extend);
    void moveByKey(int key, Qt::KeyboardModifiers modifiers);
    void ensureVisible(int row, int col);
    void layoutChanged(); // after rows, columns or sizes change
    void updateScrollBars();
    int maxTopRow() const;
    int maxLeftCol() const;
    int firstRow() const; // the first row the current cell may take
    int firstCol() const;
    void repaintCells();
    void fontChanged();

    FlexGridModel m_model;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    SelectionMode m_selectionMode = SelectionMode::Free;
    Highlight m_highlight = Highlight::Always;
    bool m_focusRect = true;
    bool m_allowBigSelection = true;
    bool m_selecting = false;
    bool m_afterDoubleClick = false;
    bool m_syncingScrollBars = false;
    bool m_allowUserResizing = false;
    int m_resizingCol = -1;       // the column being dragged wider or narrower
    double m_resizeStartX = 0;    // where the drag began, in pixels
    int m_resizeStartWidth = 0;   // the column's width then, in twips
};

} // namespace vm::ui
