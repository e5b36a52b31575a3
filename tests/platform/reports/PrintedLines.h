#pragma once

// Where the lines of a laid-out text go on its page, as the painter sets them in its box by its
// alignment, in millimetres: for the tests that hold a print's texts against its other items.

#include "reports/PrintTarget.h"
#include "reports/ReportPage.h"
#include "reports/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>

namespace vm::test {

// The lines' box; `whole`: with the leading and the room under the baseline of every line, else
// only where glyphs go.
inline QRectF printedLines(const vm::reports::PageItem &item, bool whole)
{
    using vm::reports::PrintTarget;
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = int(PrintTarget::Dpi / 25.4 * 1000 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    const double dots = PrintTarget::Dpi / 25.4;
    const QRectF box(item.rect.topLeft() * dots, item.rect.size() * dots);
    const QFontMetricsF fm(vm::reports::TextMetrics::font(item.font), &reference);
    QRectF r = fm.boundingRect(box, int(item.align) | (item.wrap ? int(Qt::TextWordWrap) : 0), item.text);
    // Blanks that open a line of a listing are no ink.
    if ((item.align & Qt::AlignLeft) && !item.wrap && !item.text.contains(u'\n')) {
        const qsizetype blanks = item.text.size() - QString(item.text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        r.setLeft(r.left() + fm.horizontalAdvance(item.text.left(blanks)));
    }
    const QRectF mm(r.topLeft() / dots, r.size() / dots);
    return whole ? mm : mm.adjusted(0, fm.leading() / dots, 0, -fm.descent() / dots);
}

} // namespace vm::test
