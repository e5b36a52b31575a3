#include "reports/TextMetrics.h"

#include "reports/PrintTarget.h"

#include <QFontMetricsF>

#include <algorithm>

namespace vm::reports {

namespace {
// The resolution every print is drawn at (PrintTarget): glyphs advance by whole dots of the
// device, so a text measured at another resolution prints a little wider or narrower, which
// small types show most.
constexpr double ReferenceDpi = PrintTarget::Dpi;
constexpr double MmPerInch = 25.4;
} // namespace

TextMetrics::TextMetrics() : m_reference(1, 1, QImage::Format_Mono)
{
    const int dotsPerMeter = int(ReferenceDpi / MmPerInch * 1000 + 0.5);
    m_reference.setDotsPerMeterX(dotsPerMeter);
    m_reference.setDotsPerMeterY(dotsPerMeter);
}

QFont TextMetrics::font(const FontSpec &spec)
{
    QFont f(spec.family);
    f.setPointSizeF(spec.size);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    if (spec.fixedPitch) {
        // Columns made of blanks stay aligned only with equal advances and no kerning.
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        f.setKerning(false);
    }
    return f;
}

double TextMetrics::widthMm(const FontSpec &spec, const QString &text) const
{
    const QFontMetricsF fm(font(spec), &m_reference);
    double widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest / ReferenceDpi * MmPerInch;
}

double TextMetrics::heightMm(const FontSpec &spec, double widthMm, const QString &text, bool wrap) const
{
    const QFontMetricsF fm(font(spec), &m_reference);
    const double widthPx = widthMm / MmPerInch * ReferenceDpi;
    const QRectF box = fm.boundingRect(QRectF(0, 0, widthPx, 1e9), wrap ? int(Qt::TextWordWrap) : 0,
                                       text.isEmpty() ? QStringLiteral(" ") : text);
    return box.height() / ReferenceDpi * MmPerInch;
}

TextFit::Result TextMetrics::fit(const FontSpec &spec, const TextFit::Box &boxMm, const QString &text) const
{
    TextFit::Box inDots = boxMm;
    inDots.size = boxMm.size * (ReferenceDpi / MmPerInch);
    return TextFit::fit(font(spec), &m_reference, inDots, text);
}

} // namespace vm::reports
