#pragma once

#include "ui/FlexGridModel.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;
class QPen;

namespace vm::ui {

// Draws a FlexGridModel on any painter: the grid's window on screen (1/15 device unit per twip)
// or a printer or PDF page at the page's resolution. Sizes are twips, edges are rounded to whole
// device units so that cells side by side share their edges.
class FlexGridPainter
{
public:
    // One row or column as drawn: its index and its edges in device units.
    struct Span {
        int index = 0;
        double start = 0;
        double end = 0;
    };
    // The current cell and the selection's other corner, and how they show.
    struct Selection {
        int row = 0;
        int col = 0;
        int rowSel = 0;
        int colSel = 0;
        bool highlight = true;
        bool focusRect = false;
    };

    // How a printed page sets a cell's text in its text area (the report layer's rule, so that a
    // print drawn from a grid cuts no text): it may change the font, the text and the drawText
    // flags. None on screen, where a cell shows what fits in it.
    using TextFit = std::function<void(QFont &font, QString &text, int &flags, const QRectF &area, const QPaintDevice &device)>;

    FlexGridPainter(const FlexGridModel &model, const QFont &font, double unitsPerTwip, TextFit fit = {});

    // The fixed rows, then the rows from firstRow on, placed from `origin`; rows that start
    // beyond origin + limit are left out (a limit of 0 keeps them all). Hidden rows are left out.
    QList<Span> rowSpans(int firstRow, double origin, double limit = 0) const;
    QList<Span> colSpans(int firstCol, double origin, double limit = 0) const;

    void paint(QPainter &painter, const QList<Span> &rows, const QList<Span> &cols,
               const Selection *selection = nullptr) const;

    static bool isSelected(const Selection &selection, int row, int col);

private:
    template <class SizeOf>
    QList<Span> spans(int count, int fixed, int first, double origin, double limit, SizeOf sizeOf) const;
    // `lines`: the pens of the cell's own edges (normal, fixed); none when they are drawn across.
    void paintCell(QPainter &painter, const Span &row, const Span &col, const Selection *selection, const QPen *lines,
                   bool clipAlways) const;

    const FlexGridModel &m_model;
    QFont m_font;
    double m_unitsPerTwip;
    TextFit m_fit;
};

} // namespace vm::ui
