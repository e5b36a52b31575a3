/*
 * Draws one laid-out page on a painter, item by item in the order the page lists them, so a later
 * item covers an earlier one. Each rectangle is scaled from millimetres to device units, then
 * drawn as text, line, box or picture. The painter's state is saved first and restored last, so
 * the caller gets its own pen, brush and font back.
 */
#include "reports/PagePainter.h"

#include "reports/TextMetrics.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace vm::reports {

namespace {

QRectF toDevice(const QRectF &mm, double scale)
{
    return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale);
}

// The image scaled into its box, keeping its proportions, placed by the element's alignment.
QRectF fitted(const QSizeF &image, const QRectF &box, Qt::Alignment align)
{
    // An image of 200 x 100 in a box of 50 x 50 becomes 50 x 25; centred vertically, it starts
    // 12.5 below the top of the box.
    QSizeF size = image.scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.left();
    double y = box.top();
    if (align & Qt::AlignHCenter)
        x += (box.width() - size.width()) / 2;
    else if (align & Qt::AlignRight)
        x += box.width() - size.width();
    if (align & Qt::AlignVCenter)
        y += (box.height() - size.height()) / 2;
    else if (align & Qt::AlignBottom)
        y += box.height() - size.height();
    return QRectF(QPointF(x, y), size);
}

} // namespace

void PagePainter::paint(QPainter &painter, const ReportPage &page)
{
    // At 600 dpi a millimetre is about 23.6 units. The horizontal resolution serves both
    // directions.
    const double scale = painter.device()->logicalDpiX() / 25.4; // device units per mm
    painter.save();
    FontSpec current;
    bool fontSet = false;
    for (const PageItem &item : page.items) {
        const QRectF r = toDevice(item.rect, scale);
        switch (item.kind) {
        case PageItem::Kind::Text:
            if (item.text.isEmpty())
                break;
            // fontSet covers the first text, whose font could equal the default-made `current`
            // while the painter still holds another.
            if (!fontSet || !(current == item.font)) {
                painter.setFont(TextMetrics::font(item.font));
                current = item.font;
                fontSet = true;
            }
            painter.setPen(Qt::black);
            painter.drawText(r, int(item.align) | (item.wrap ? int(Qt::TextWordWrap) : 0), item.text);
            break;
        case PageItem::Kind::Line:
            painter.setPen(QPen(Qt::black, item.pen * scale));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Kind::Box:
            // Qt draws a pen of width 0 as a hairline, so a box without a border needs NoPen.
            painter.setPen(item.pen > 0 ? QPen(Qt::black, item.pen * scale) : QPen(Qt::NoPen));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::Picture: {
            QImage image;
            if (image.loadFromData(item.picture) && !image.isNull())
                painter.drawImage(item.stretch ? r : fitted(image.size(), r, item.align), image);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace vm::reports
