#include "ui/FlexGridPainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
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
    for (const Span &row : rows)
        for (const Span &col : cols)
            paintCell(painter, row, col, selection);
}

void FlexGridPainter::paintCell(QPainter &painter, const Span &row, const Span &col, const Selection *selection) const
{
    const int r = row.index;
    const int c = col.index;
    const QRectF cell(col.start, row.start, col.end - col.start, row.end - row.start);
    const bool fixed = m_model.isFixed(r, c);
    // A single selected cell shows only its focus mark, as the old grid drew it.
    const bool range = selection && (selection->row != selection->rowSel || selection->col != selection->colSel);
    const bool highlighted = range && selection->highlight && !fixed && isSelected(*selection, r, c);
    const FlexGridModel::Palette &palette = m_model.palette();

    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.fillRect(cell, Colours::toQColor(highlighted ? palette.backColorSel : m_model.backColor(r, c)));

    const FlexGridModel::Format *format = m_model.format(r, c);
    if (format && format->picture && !format->picture->isNull()) {
        // Pictures keep their screen size on any device, centred in the cell.
        const QPixmap &picture = *format->picture;
        const double scale = m_unitsPerTwip * LineWidthTwips;
        const QSizeF size(picture.width() * scale, picture.height() * scale);
        const QRectF target(cell.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
    }

    const QString text = m_model.text(r, c);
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

    const double line = LineWidthTwips * m_unitsPerTwip;
    painter.setPen(QPen(Colours::toQColor(fixed ? palette.gridColorFixed : palette.gridColor), line,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(cell.right() - line / 2, cell.top()), QPointF(cell.right() - line / 2, cell.bottom()));
    painter.drawLine(QPointF(cell.left(), cell.bottom() - line / 2), QPointF(cell.right(), cell.bottom() - line / 2));

    if (selection && selection->focusRect && r == selection->row && c == selection->col) {
        QPen focus(Colours::toQColor(palette.foreColor), line, Qt::DotLine);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(line, line, -2 * line, -2 * line));
    }
    painter.restore();
}

} // namespace vm::ui
