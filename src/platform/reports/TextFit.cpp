#include "reports/TextFit.h"

#include "core/ItalianFormat.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vm::reports {

namespace {

// A text is set in a hair less than its box, so that no rounding of a position pushes its last
// glyph out of it.
constexpr double WidthShare = 0.998;
constexpr double SmallestPoints = 0.25;

QFont sized(const QFont &font, double points)
{
    QFont f(font);
    f.setPointSizeF(points);
    return f;
}

class Measure
{
public:
    Measure(const QFont &font, const QPaintDevice *device, const TextFit::Box &box, const QString &text)
        : m_font(font), m_device(device), m_box(box), m_text(text)
    {
    }

    // Whether the text fits at this size, on one line (or the lines it has) or broken at words.
    bool fits(double points, bool wrap) const
    {
        const QFontMetricsF fm(sized(m_font, points), m_device);
        const double width = m_box.size.width() * WidthShare;
        const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e9), wrap ? int(Qt::TextWordWrap) : 0, m_text);
        if (r.width() > width)
            return false;
        // One line fits any box it is given (a box drawn a little lower than the type is the
        // template's own choice); more lines must fit its height, unless the box grows.
        const bool oneLine = r.height() < fm.lineSpacing() * 1.5;
        return oneLine || m_box.size.height() <= 0 || r.height() <= m_box.size.height();
    }

    // At this size: as it is, or (where it may) broken at words.
    bool fitsSomehow(double points) const
    {
        return fits(points, m_box.wrap) || (!m_box.wrap && m_box.mayBreak && fits(points, true));
    }

private:
    const QFont &m_font;
    const QPaintDevice *m_device;
    const TextFit::Box &m_box;
    const QString &m_text;
};

} // namespace

TextFit::Result TextFit::fit(const QFont &font, const QPaintDevice *device, const Box &box, const QString &text)
{
    const double points = font.pointSizeF();
    Result result{text, points, box.wrap};
    if (text.isEmpty() || points <= 0 || box.size.width() <= 0)
        return result;
    const Measure measure(font, device, box, text);
    const bool amount = box.amounts && isAmount(text, box.align, box.textsOnly);
    if (measure.fits(points, box.wrap && !amount))
        return result;
    if (amount) {
        result.text = hashes(QFontMetricsF(sized(font, points), device), box.size.width() * WidthShare);
        result.wrap = false;
        return result;
    }
    // The largest type at which it fits, to a hundredth of a point.
    double low = SmallestPoints;
    double high = points;
    if (measure.fitsSomehow(high))
        low = high;
    else {
        for (int i = 0; i < 16; ++i) {
            const double middle = (low + high) / 2;
            (measure.fitsSomehow(middle) ? low : high) = middle;
        }
        low = std::max(SmallestPoints, std::floor(low * 100) / 100);
    }
    result.pointSize = low;
    result.wrap = box.wrap || (box.mayBreak && !measure.fits(low, false));
    return result;
}

bool TextFit::isAmount(const QString &text, Qt::Alignment align, bool textsOnly)
{
    if (!(align & Qt::AlignRight))
        return false;
    QString number = text;
    number.remove(u'€');
    number.remove(u' ');
    number.remove(QChar(0x00A0));
    if (number.isEmpty() || !std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); }))
        return false;
    if (textsOnly && !number.contains(u',') && !number.contains(u'.'))
        return false; // a number a text holds as it is: a document's, a room's, a code
    return core::ItalianFormat::parseNumber(number).has_value();
}

QString TextFit::hashes(const QFontMetricsF &metrics, double width)
{
    const double one = metrics.horizontalAdvance(u'#');
    return one > 0 ? QString(qsizetype(std::max(0.0, std::floor(width / one))), u'#') : QString();
}

QStringList TextFit::lines(const QFont &font, const QPaintDevice *device, double width, const QString &text)
{
    QStringList out;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font, const_cast<QPaintDevice *>(device));
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * WidthShare);
            out << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}

void TextFit::fitChartCell(QFont &font, QString &text, int &flags, const QRectF &area, const QPaintDevice &device)
{
    Box box;
    box.amounts = false;
    box.size = area.size();
    box.align = Qt::Alignment(flags) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    box.wrap = flags & Qt::TextWordWrap;
    const Result r = fit(font, &device, box, text);
    text = r.text;
    font.setPointSizeF(r.pointSize);
    if (r.wrap)
        flags |= Qt::TextWordWrap;
}

} // namespace vm::reports
