#include "ui/FlexGridPainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vm::ui {

namespace {

constexpr int TextInsetTwips = 45;  // three screen pixels between the text and the cell's edge
constexpr int LineWidthTwips = 15;  // grid lines one screen pixel wide

} // namespace

FlexGridPainter::FlexGridPainter(const FlexGridModel &model, const QFont &font, double unitsPerTwip, TextFit fit)
    : m_model(model)
    , m_font(font)
    , m_unitsPerTwip(unitsPerTwip)
    , m_fit(std::move(fit))
{
}

template <class SizeOf>
QList<FlexGridPainter::Span> FlexGridPainter::spans(int count, int fixed, int first, double origin, double limit,
                                                    SizeOf sizeOf) const
{
    QList<Span> result;
    long long position = 0; // twips from the origin
    auto add = [&](int index) {
        const int size = sizeOf(index);
        if (size <= 0)
            return true;
        const double start = origin + std::round(double(position) * m_unitsPerTwip);
        if (limit > 0 && start >= origin + limit)
            return false;
        position += size;
        result << Span{index, start, origin + std::round(double(position) * m_unitsPerTwip)};
        return true;
    };
    for (int i = 0; i < std::min(fixed, count); ++i)
        if (!add(i))
            return result;
    for (int i = std::max(first, fixed); i < count; ++i)
        if (!add(i))
            break;
    return result;
}

QList<FlexGridPainter::Span> FlexGridPainter::rowSpans(int firstRow, double origin, double limit) const
{
    return spans(m_model.rows(), m_model.fixedRows(), firstRow, origin, limit,
                 [this](int r) { return m_model.rowHeight(r); });
}

QList<FlexGridPainter::Span> FlexGridPainter::colSpans(int firstCol, double origin, double limit) const
{
    return spans(m_model.cols(), m_model.fixedCols(), firstCol, origin, limit,
                 [this](int c) { return m_model.colWidth(c); });
}

bool FlexGridPainter::isSelected(const Selection &s, int row, int col)
{
    return row >= std::min(s.row, s.rowSel) && row <= std::max(s.row, s.rowSel) && col >= std::min(s.col, s.colSel)
           && col <= std::max(s.col, s.colSel);
}

void FlexGridPainter::paint(QPainter &painter, const QList<Span> &rows, const QList<Span> &cols,
                            const Selection *selection) const
{
    // The grid's lines, as every cell has them, made once.
    const double line = LineWidthTwips * m_unitsPerTwip;
    const FlexGridModel::Palette &palette = m_model.palette();
    const QPen lines[2] = {QPen(Colours::toQColor(palette.gridColor), line, Qt::SolidLine, Qt::FlatCap),
                           QPen(Colours::toQColor(palette.gridColorFixed), line, Qt::SolidLine, Qt::FlatCap)};
    // Each cell draws its right and bottom edge inside itself, over what it shows and under
    // nothing of its neighbours': on the screen, where a line is one pixel wide, the edges of a
    // column or a row are drawn across at the end, as one line where its cells share a colour.
    // A page (a printer, a PDF file) gets each cell's own, as do cells narrower than a line.
    const auto narrow = [line](const Span &s) { return s.end - s.start < line; };
    const bool screen = std::abs(line - 1.0) < 1e-9;
    const bool acrossAtTheEnd = screen && std::none_of(rows.begin(), rows.end(), narrow) && std::none_of(cols.begin(), cols.end(), narrow);
    // The cells change the painter's pen: the caller's painter is given back as it came.
    painter.save();
    for (const Span &row : rows)
        for (const Span &col : cols)
            paintCell(painter, row, col, selection, acrossAtTheEnd ? nullptr : lines, !screen);
    if (acrossAtTheEnd && !rows.isEmpty() && !cols.isEmpty()) {
        // The title rows and columns come first: where they end, the lines change colour.
        const auto split = [](const QList<Span> &spans, int fixed) {
            const auto firstScrolling = std::find_if(spans.begin(), spans.end(), [fixed](const Span &s) { return s.index >= fixed; });
            const double start = spans.front().start, end = spans.back().end;
            const double middle = firstScrolling == spans.end() ? end : firstScrolling->start;
            return std::array<double, 3>{start, middle, end};
        };
        const std::array<double, 3> down = split(rows, m_model.fixedRows()), across = split(cols, m_model.fixedCols());
        // A line of the pen's width with flat ends covers just the band it runs along: the bands
        // are filled as such, which draws the same pixels at a fraction of the cost.
        const QColor colours[2] = {lines[0].color(), lines[1].color()};
        for (const Span &col : cols) {
            const double x = col.end - line;
            const bool fixedCol = col.index < m_model.fixedCols();
            if (down[1] > down[0])
                painter.fillRect(QRectF(x, down[0], line, down[1] - down[0]), colours[1]);
            if (down[2] > down[1])
                painter.fillRect(QRectF(x, down[1], line, down[2] - down[1]), colours[fixedCol ? 1 : 0]);
        }
        for (const Span &row : rows) {
            const double y = row.end - line;
            const bool fixedRow = row.index < m_model.fixedRows();
            if (across[1] > across[0])
                painter.fillRect(QRectF(across[0], y, across[1] - across[0], line), colours[1]);
            if (across[2] > across[1])
                painter.fillRect(QRectF(across[1], y, across[2] - across[1], line), colours[fixedRow ? 1 : 0]);
        }
    }
    painter.restore();
}

void FlexGridPainter::paintCell(QPainter &painter, const Span &row, const Span &col, const Selection *selection,
                                const QPen *lines, bool clipAlways) const
{
    const int r = row.index;
    const int c = col.index;
    const QRectF cell(col.start, row.start, col.end - col.start, row.end - row.start);
    const bool fixed = m_model.isFixed(r, c);
    // A single selected cell shows only its focus mark, as the old grid drew it.
    const bool range = selection && (selection->row != selection->rowSel || selection->col != selection->colSel);
    const bool highlighted = range && selection->highlight && !fixed && isSelected(*selection, r, c);
    const FlexGridModel::Palette &palette = m_model.palette();
    const FlexGridModel::Format *format = m_model.format(r, c);
    const bool picture = format && format->picture && !format->picture->isNull();
    const QString &text = m_model.text(r, c);
    const bool focus = selection && selection->focusRect && r == selection->row && c == selection->col;
    const double line = LineWidthTwips * m_unitsPerTwip;
    // Everything is drawn inside the cell: on the screen only what may reach beyond it (a picture,
    // a text, the focus mark, the lines of a cell narrower than they are wide) is drawn clipped
    // to it; on a page, whose lines are smoothed at their edges, everything is.
    const bool clipped =
        clipAlways || picture || !text.isEmpty() || focus || (lines && (cell.width() < line || cell.height() < line));
    if (clipped) {
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
    }
    painter.fillRect(cell, Colours::toQColor(highlighted ? palette.backColorSel : m_model.backColor(r, c)));

    if (picture) {
        // Pictures keep their screen size on any device, centred in the cell.
        const QPixmap &shown = *format->picture;
        const double scale = m_unitsPerTwip * LineWidthTwips;
        const QSizeF size(shown.width() * scale, shown.height() * scale);
        const QRectF target(cell.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(target, shown, QRectF(shown.rect()));
    }

    if (!text.isEmpty()) {
        QFont font = m_font;
        if (format && format->fontSize && *format->fontSize > 0)
            font.setPointSizeF(*format->fontSize);
        if (format && format->bold)
            font.setBold(*format->bold);
        painter.setPen(Colours::toQColor(highlighted ? palette.foreColorSel : m_model.foreColor(r, c)));
        const double inset = TextInsetTwips * m_unitsPerTwip;
        const QRectF area = cell.adjusted(inset, 0, -inset, 0);
        int flags = int(m_model.alignment(r, c));
        if (m_model.wordWrap())
            flags |= Qt::TextWordWrap;
        QString shown = text;
        if (m_fit)
            m_fit(font, shown, flags, area, *painter.device());
        painter.setFont(font);
        painter.drawText(area, flags, shown);
    }

    if (lines) {
        painter.setPen(lines[fixed ? 1 : 0]);
        painter.drawLine(QPointF(cell.right() - line / 2, cell.top()), QPointF(cell.right() - line / 2, cell.bottom()));
        painter.drawLine(QPointF(cell.left(), cell.bottom() - line / 2), QPointF(cell.right(), cell.bottom() - line / 2));
    }

    if (focus) {
        QPen mark(Colours::toQColor(palette.foreColor), line, Qt::DotLine);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(line, line, -2 * line, -2 * line));
    }
    if (clipped)
        painter.restore();
}

} // namespace vm::ui
