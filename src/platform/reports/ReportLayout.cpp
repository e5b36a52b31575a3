#include "reports/ReportLayout.h"

#include "reports/ReportParameters.h"
#include "reports/ReportRows.h"
#include "reports/SettingsRow.h"
#include "reports/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace vm::reports {

namespace {

constexpr double Epsilon = 1e-6;

bool truthy(const db::Value &v)
{
    using K = db::Value::Kind;
    switch (v.kind()) {
    case K::Null: return false;
    case K::Integer:
    case K::Double: return v.toDouble() != 0;
    case K::Boolean: return v.toBool();
    case K::Text: {
        const QString t = v.toString().trimmed();
        return !t.isEmpty() && t != u"0";
    }
    case K::Date: return true;
    case K::Binary: return !v.toBytes().isEmpty();
    }
    return false;
}

// The program ends its lines with LF CR; the painter wants LF alone.
QString normalizeBreaks(QString text)
{
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

ReportLayout::ReportLayout(const ReportTemplate &tpl, const ReportRows &rows, const ReportParameters &parameters,
                           const SettingsRow &settings, const QDateTime &printed, const TextMetrics &metrics)
    : m_template(tpl), m_rows(rows), m_parameters(parameters), m_settings(settings), m_printed(printed),
      m_metrics(metrics), m_content(tpl.contentMm())
{
    chooseShrunkFonts();
}

std::vector<ReportPage> ReportLayout::pages() const
{
    const std::vector<std::vector<Placed>> planned = plan();
    const int count = int(planned.size());
    std::vector<ReportPage> result(planned.size());
    for (int p = 0; p < count; ++p) {
        for (const Placed &placed : planned[size_t(p)])
            draw(result[size_t(p)], placed, p + 1, count);
    }
    return result;
}

std::vector<std::vector<ReportLayout::Placed>> ReportLayout::plan() const
{
    const TemplateBand &header = m_template.pageHeader;
    const TemplateBand &footer = m_template.pageFooter;
    const double limit = m_content.bottom() - (footer.present ? footer.height : 0);
    const int rowCount = m_rows.count();

    std::vector<std::vector<Placed>> pages(1);
    double y = m_content.top();
    bool hasBody = false;
    const auto place = [&](const TemplateBand &band, int row, double height) {
        pages.back().push_back({&band, row, y, height});
        y += height;
    };
    const auto startPage = [&](int row) {
        pages.emplace_back();
        y = m_content.top();
        hasBody = false;
        if (header.present)
            place(header, row, header.height);
    };

    if (m_template.reportHeader.present) {
        place(m_template.reportHeader, rowCount > 0 ? 0 : -1, m_template.reportHeader.height);
        hasBody = true;
    }
    if (header.present)
        place(header, rowCount > 0 ? 0 : -1, header.height);
    if (m_template.detail.present) {
        for (int r = 0; r < rowCount; ++r) {
            const double h = detailHeight(r);
            // A band taller than a whole page still goes on a page of its own, cut at the bottom.
            if (hasBody && y + h > limit + Epsilon)
                startPage(r);
            place(m_template.detail, r, h);
            hasBody = true;
        }
    }
    if (m_template.reportFooter.present) {
        if (hasBody && y + m_template.reportFooter.height > limit + Epsilon)
            startPage(rowCount - 1);
        place(m_template.reportFooter, rowCount - 1, m_template.reportFooter.height);
    }
    if (footer.present) {
        for (auto &page : pages) {
            // The footer shows the last row of its page.
            const int row = page.empty() ? -1 : page.back().row;
            page.push_back({&footer, row, limit, footer.height});
        }
    }
    return pages;
}

void ReportLayout::chooseShrunkFonts()
{
    if (m_rows.count() == 0)
        return;
    for (const TemplateElement &e : m_template.detail.elements) {
        if (!e.shrink)
            continue;
        // Fixed pitch: the longest text is the widest; one size for every row keeps columns aligned.
        QString longest;
        for (int r = 0; r < m_rows.count(); ++r) {
            const QString text = resolve(e.text, r, 0, 0);
            if (text.size() > longest.size())
                longest = text;
        }
        const double available = elementWidth(e);
        FontSpec font = e.font;
        const double width = m_metrics.widthMm(font, longest);
        if (width <= available || available <= 0)
            continue;
        font.size = std::floor(font.size * available / width * 20) / 20;
        while (font.size > 1 && m_metrics.widthMm(font, longest) > available)
            font.size -= 0.05;
        m_shrunkSize.insert(&e, font.size);
    }
}

FontSpec ReportLayout::fontOf(const TemplateElement &e) const
{
    FontSpec font = e.font;
    const auto it = m_shrunkSize.constFind(&e);
    if (it != m_shrunkSize.constEnd())
        font.size = it.value();
    return font;
}

double ReportLayout::elementWidth(const TemplateElement &e) const
{
    return e.w >= 0 ? e.w : std::max(0.0, m_content.width() - e.x);
}

double ReportLayout::detailHeight(int row) const
{
    double height = m_template.detail.height;
    for (const TemplateElement &e : m_template.detail.elements) {
        if (!e.grow || !shown(e, row))
            continue;
        const QString text = resolve(e.text, row, 0, 0);
        height = std::max(height, e.y + m_metrics.heightMm(fontOf(e), elementWidth(e), text, true));
    }
    return height;
}

void ReportLayout::draw(ReportPage &page, const Placed &placed, int pageNumber, int pageCount) const
{
    for (const TemplateElement &e : placed.band->elements) {
        if (!shown(e, placed.row))
            continue;
        PageItem item;
        const double height = e.h >= 0 ? e.h : std::max(0.0, placed.height - e.y);
        item.rect = QRectF(m_content.left() + e.x, placed.top + e.y, elementWidth(e), height);
        item.align = e.align;
        item.pen = e.pen;
        switch (e.kind) {
        case TemplateElement::Kind::Text:
        case TemplateElement::Kind::Fixed:
            item.kind = PageItem::Kind::Text;
            item.text = resolve(e.text, placed.row, pageNumber, pageCount);
            item.font = fontOf(e);
            item.wrap = e.wrap;
            if (e.grow)
                item.rect.setHeight(std::max(0.0, placed.height - e.y));
            break;
        case TemplateElement::Kind::Line:
            item.kind = PageItem::Kind::Line;
            break;
        case TemplateElement::Kind::Box:
            item.kind = PageItem::Kind::Box;
            item.fill = e.fill;
            break;
        case TemplateElement::Kind::Picture:
            item.kind = PageItem::Kind::Picture;
            item.picture = fieldValue(e.picture, placed.row).toBytes();
            if (item.picture.isEmpty())
                continue;
            break;
        }
        page.items.push_back(std::move(item));
    }
}

QString ReportLayout::resolve(const TextPattern &text, int row, int pageNumber, int pageCount) const
{
    using K = TextPattern::Segment::Kind;
    QString out;
    for (const TextPattern::Segment &s : text.segments()) {
        switch (s.kind) {
        case K::Literal: out += s.text; break;
        case K::Field: out += TextPattern::formatValue(fieldValue(s.field, row), s.format); break;
        case K::Parameter: out += m_parameters.value(s.text).value_or(QString()); break;
        case K::PageNumber: out += QString::number(pageNumber); break;
        case K::PageCount: out += QString::number(pageCount); break;
        case K::PrintDate: out += m_printed.date().toString(QStringLiteral("dd/MM/yyyy")); break;
        case K::PrintTime: out += m_printed.time().toString(QStringLiteral("HH:mm")); break;
        }
    }
    return normalizeBreaks(out);
}

db::Value ReportLayout::fieldValue(const FieldRef &field, int row) const
{
    const int column = m_rows.column(field);
    if (column >= 0)
        return row >= 0 && row < m_rows.count() ? m_rows.value(row, column) : db::Value();
    if (field.table.compare(u"Configurazioni", Qt::CaseInsensitive) == 0)
        return m_settings.value(field.field);
    return db::Value();
}

bool ReportLayout::shown(const TemplateElement &e, int row) const
{
    return (!e.when || holds(*e.when, row)) && (!e.unless || !holds(*e.unless, row));
}

bool ReportLayout::holds(const TextPattern::Segment &condition, int row) const
{
    if (condition.kind == TextPattern::Segment::Kind::Parameter) {
        const QString v = m_parameters.value(condition.text).value_or(QString()).trimmed();
        return !v.isEmpty() && v != u"0" && v.compare(u"false", Qt::CaseInsensitive) != 0
               && v.compare(u"falso", Qt::CaseInsensitive) != 0;
    }
    return truthy(fieldValue(condition.field, row));
}

} // namespace vm::reports
