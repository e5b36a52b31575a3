#pragma once

#include "ui/Colours.h"

#include <QPixmap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vm::db {
class Recordset;
}

namespace vm::ui {

// What a FlexGrid shows: rows and columns of cells with their texts and looks, the fixed
// (title) rows and columns, sizes in twips and the grid's colours. Colours are Windows RGB
// numbers or system colour references (Colours). Cells outside the grid read as empty and
// writing them does nothing, as the forms skip that error everywhere.
class FlexGridModel
{
public:
    // A cell's own look; what is not set comes from its column and the grid.
    struct Format {
        std::optional<int> backColor;
        std::optional<int> foreColor;
        std::optional<bool> bold;
        std::optional<double> fontSize;
        std::optional<Qt::Alignment> alignment;
        std::optional<QPixmap> picture;
    };

    struct Palette {
        int backColor = Colours::WindowBackground;
        int foreColor = Colours::WindowText;
        int backColorFixed = Colours::ButtonFace;
        int foreColorFixed = Colours::ButtonText;
        int backColorSel = Colours::Highlight;
        int foreColorSel = Colours::HighlightText;
        int backColorBkg = Colours::AppWorkspace; // beyond the last row and column
        int gridColor = Colours::rgb(0xC0, 0xC0, 0xC0);
        int gridColorFixed = Colours::ButtonShadow;
    };

    FlexGridModel();

    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);
    bool contains(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < m_cols; }
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

    const QString &text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    const Format *format(int row, int col) const; // nullptr when the cell has no look of its own
    Format *editFormat(int row, int col);         // nullptr outside the grid

    // Runs of cells of one row, from `col` on (a run past the last column stops there): each its
    // own back colour, or one colour, or one text with its alignment.
    void setBackColors(int row, int col, const std::vector<int> &colours);
    void fillBackColor(int row, int col, int lastCol, int colour);
    void fillText(int row, int col, int lastCol, const QString &text, Qt::Alignment alignment);

    int backColor(int row, int col) const; // the cell's own, else the grid's (fixed or not)
    int foreColor(int row, int col) const;
    // The alignment the cell is drawn with: its own, its column's, else numbers right and the
    // rest left, vertically centred.
    Qt::Alignment alignment(int row, int col) const;

    int colWidth(int col) const; // twips; 0 hides the column
    void setColWidth(int col, int twips); // a negative width gives the default back
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int defaultColWidth() const { return m_defaultColWidth; }
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int twips) { m_defaultRowHeight = twips; }
    int totalWidth() const;
    int totalHeight() const;

    std::optional<Qt::Alignment> colAlignment(int col) const;
    void setColAlignment(int col, std::optional<Qt::Alignment> alignment);
    void setFixedAlignment(int col, std::optional<Qt::Alignment> alignment);

    const Palette &palette() const { return m_palette; }
    Palette &palette() { return m_palette; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap) { m_wordWrap = wrap; }

    void insertRow(int at); // at = rows() appends
    void removeRow(int row);
    void clear();           // texts, pictures and looks of every cell; sizes stay

    // Fills the grid with a recordset's rows from its first: the field names in the last fixed
    // row, the values below in select-list order after the fixed columns, shown as the archive
    // reads them as text. Rows become the header plus one per record; widths stay.
    void fill(vm::db::Recordset &records);

private:
    // A cell's look is held in place: a grid of thousands of coloured cells is filled and
    // cleared without a single allocation per cell.
    struct Cell {
        QString text;
        std::optional<Format> format;
    };
    struct Column {
        int width = -1;
        std::optional<Qt::Alignment> alignment;
        std::optional<Qt::Alignment> fixedAlignment;
    };
    struct Row {
        std::vector<Cell> cells;
        int height = -1;
    };

    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_defaultColWidth = 960;
    int m_defaultRowHeight = 240;
    Palette m_palette;
    bool m_wordWrap = false;
};

} // namespace vm::ui
