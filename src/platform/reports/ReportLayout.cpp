/*
 * Lays the rows of a report into pages in two passes. plan() stacks the template's bands down the
 * sheet, starting a page when the next one does not fit; draw() then turns each placed band into
 * page items, once the total number of pages is known. Texts are resolved and fitted by the same
 * methods for measuring and for drawing, so a row gets the height its text later takes. Positions
 * and heights are in millimetres, and rows are named by index, with -1 standing for no row.
 */
#include "reports/ReportLayout.h"

#include "reports/ReportParameters.h"
#include "reports/ReportRows.h"
#include "reports/SettingsRow.h"
#include "reports/TextMetrics.h"

#include "db/TextRules.h"

#include <algorithm>
#include <cmath>

namespace vm::reports {

namespace {

// Slack for the page-fit test: heights added up as doubles can pass the limit by a rounding error,
// and a band that just fills the page would move to the next.
constexpr double Epsilon = 1e-6;

// The program ends its lines with LF CR; the painter wants LF alone.
QString normalizeBreaks(QString text)
{
    // The pairs must go before the lone CR, or each pair would become two breaks. "A\n\r\n\rB"
    // ends as "A\n\nB", its empty line kept.
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Whether two values of a group's field put their rows into one group: texts as the archive
// compares them, numbers by value, dates by their moment.
bool sameGroupValue(const db::Value &a, const db::Value &b)
{
    using K = db::Value::Kind;
    // Empty values share a group with each other and never with a filled one.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.kind() == K::Text && b.kind() == K::Text)
        return db::TextRules::compare(a.toString(), b.toString()) == 0;
    const auto number = [](K k) { return k == K::Integer || k == K::Double || k == K::Boolean; };
    if (number(a.kind()) && number(b.kind()))
        return a.toDouble() == b.toDouble();
    if (a.kind() == K::Date && b.kind() == K::Date)
        return a.toDate() == b.toDate();
    // Kinds that do not match, such as a number and a text, are compared by their text.
    return a.toString() == b.toString();
}

} // namespace

bool ReportLayout::isSet(const db::Value &v)
{
    using K = db::Value::Kind;
    switch (v.kind()) {
    case K::Null: return false;
    case K::Integer:
    case K::Double: return v.toDouble() != 0;
    case K::Boolean: return v.toBool();
    case K::Text: {
        // " 0 " counts as not set because of the trimming, while "00" counts as set.
        const QString t = v.toString().trimmed();
        return !t.isEmpty() && t != u"0";
    }
    case K::Date: return true;
    case K::Binary: return !v.toBytes().isEmpty();
    }
    return false;
}

ReportLayout::ReportLayout(const ReportTemplate &tpl, const ReportRows &rows, const ReportParameters &parameters,
                           const SettingsRow &settings, const QDateTime &printed, const TextMetrics &metrics)
    : m_template(tpl), m_rows(rows), m_parameters(parameters), m_settings(settings), m_printed(printed),
      m_metrics(metrics), m_content(tpl.contentMm())
{
    // The groups come first: the shrunk sizes are chosen on resolved texts, and a sum in such a
    // text needs the span of its group.
    findGroups();
    chooseShrunkFonts();
}

void ReportLayout::findGroups()
{
    const int count = m_rows.count();
    m_groupOf.assign(m_template.groups.size(), std::vector<Span>(size_t(count)));
    // A row starts a group of a level when the value of that level, or of a level outside it,
    // differs from the row before.
    std::vector<bool> starts(size_t(count), false);
    // `starts` is not cleared between levels, so a break in an outer group also breaks the inner
    // ones. With outer values A, A, B and inner values 1, 1, 1, the inner level gets rows 0-1 and
    // row 2 although its own value never changes.
    for (size_t g = 0; g < m_template.groups.size(); ++g) {
        const FieldRef &field = m_template.groups[g].field;
        for (int r = 0; r < count; ++r) {
            if (r == 0 || !sameGroupValue(fieldValue(field, r - 1), fieldValue(field, r)))
                starts[size_t(r)] = true;
        }
        int first = 0;
        // Runs one step past the last row to close the last group. Each row of a group stores the
        // same first and last row, so plan() sees at once whether a row opens or closes it.
        for (int r = 0; r <= count; ++r) {
            if (r == count || (r > first && starts[size_t(r)])) {
                for (int i = first; i < r; ++i)
                    m_groupOf[g][size_t(i)] = {first, r - 1};
                first = r;
            }
        }
    }
}

ReportLayout::Span ReportLayout::detailSpan(int row) const
{
    // A detail line counts and sums over its innermost group, or over the whole report when there
    // are no groups. Without rows the span is {0, -1}, which counts as 0.
    if (m_groupOf.empty() || row < 0 || row >= m_rows.count())
        return {0, m_rows.count() - 1};
    return m_groupOf.back()[size_t(row)];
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
    // Room for the footer is kept free on every page: with the content ending at 287 mm and a
    // footer of 12 mm, the body stops at 275 mm.
    const double limit = m_content.bottom() - (footer.present ? footer.height : 0);
    const int rowCount = m_rows.count();
    const Span all{0, rowCount - 1};

    // Starts with one page, so a report without rows still prints its headers and footers.
    std::vector<std::vector<Placed>> pages(1);
    double y = m_content.top();
    bool hasBody = false;
    // Stores the address of the band, so it may be given only bands that live in the template, not
    // a temporary.
    const auto place = [&](const TemplateBand &band, int row, double height, Span span) {
        pages.back().push_back({&band, row, y, height, span.first, span.last});
        y += height;
    };
    const auto startPage = [&](int row) {
        pages.emplace_back();
        y = m_content.top();
        // A page header alone does not count as body; see the test in placeBody.
        hasBody = false;
        if (header.present)
            place(header, row, header.height, all);
    };
    // A band of the body: on a new page when it does not fit above the footer (`keep`: together
    // with what must follow it on its page). A band taller than a whole page still goes on a page
    // of its own, cut at the bottom.
    const auto placeBody = [&](const TemplateBand &band, int row, double height, Span span, double keep = 0) {
        // With the limit at 275, y at 268, a group header of 6 and a detail of 5 to keep with it,
        // 279 is too far and a page starts. Without hasBody, a band taller than the page would
        // first leave behind a page holding nothing but its header.
        if (hasBody && y + height + keep > limit + Epsilon)
            startPage(row);
        place(band, row, height, span);
        hasBody = true;
    };

    if (m_template.reportHeader.present) {
        // Placed ahead of the page header, and counted as body, so a tall one sends the first row
        // to the next page.
        place(m_template.reportHeader, rowCount > 0 ? 0 : -1, m_template.reportHeader.height, all);
        hasBody = true;
    }
    if (header.present)
        place(header, rowCount > 0 ? 0 : -1, header.height, all);
    const size_t groups = m_template.groups.size();
    for (int r = 0; r < rowCount; ++r) {
        const double h = m_template.detail.present ? detailHeight(r) : 0;
        for (size_t g = 0; g < groups; ++g) {
            const Span span = m_groupOf[g][size_t(r)];
            const TemplateBand &groupHeader = m_template.groups[g].header;
            if (span.first == r && groupHeader.present)
                placeBody(groupHeader, r, groupHeader.height, span, h); // never alone at a page's foot
        }
        if (m_template.detail.present)
            placeBody(m_template.detail, r, h, detailSpan(r));
        // Footers close from the innermost group outwards. The test comes before the decrement, so
        // the unsigned index stops at 0 without wrapping.
        for (size_t g = groups; g-- > 0;) {
            const Span span = m_groupOf[g][size_t(r)];
            const TemplateBand &groupFooter = m_template.groups[g].footer;
            if (span.last == r && groupFooter.present)
                placeBody(groupFooter, r, groupFooter.height, span);
        }
    }
    // Fields here show the last row; with no rows the index is -1 and row fields are empty.
    if (m_template.reportFooter.present)
        placeBody(m_template.reportFooter, rowCount - 1, m_template.reportFooter.height, all);
    // Added after the body, when the last band of each page is known. It sits at the same height
    // on every page, and its sums cover the whole report, not the page.
    if (footer.present) {
        for (auto &page : pages) {
            // The footer shows the last row of its page.
            const int row = page.empty() ? -1 : page.back().row;
            page.push_back({&footer, row, limit, footer.height, all.first, all.last});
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
            // No page exists yet, so page number and count are given as 0.
            const QString text = resolve(e.text, r, 0, 0, detailSpan(r));
            if (text.size() > longest.size())
                longest = text;
        }
        // The element has no entry in m_shrunkSize yet, so fitted() starts from the template's own
        // size.
        const double size = fitted(e, longest, 0, 0).pointSize;
        if (size < e.font.size)
            m_shrunkSize.insert(&e, size);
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
    // A negative width means up to the right edge of the content: with 190 mm of content and x at
    // 150, the element is 40 mm wide. One that starts beyond the edge gets 0.
    return e.w >= 0 ? e.w : std::max(0.0, m_content.width() - e.x);
}

// The template's height is the least a row gets; growing elements can only add to it. In a band of
// 5 mm, a text at y 1 that needs 12 mm makes the row 13 mm high. Hidden elements take no room.
double ReportLayout::detailHeight(int row) const
{
    double height = m_template.detail.height;
    for (const TemplateElement &e : m_template.detail.elements) {
        if (!e.grow || !shown(e, row))
            continue;
        // Height 0 is also what draw() passes for a growing element, so both set the text alike.
        const TextFit::Result text = fitted(e, resolve(e.text, row, 0, 0, detailSpan(row)), 0, row);
        FontSpec font = fontOf(e);
        font.size = text.pointSize;
        height = std::max(height, e.y + m_metrics.heightMm(font, elementWidth(e), text.text, true));
    }
    return height;
}

TextFit::Result ReportLayout::fitted(const TemplateElement &e, const QString &text, double heightMm, int row) const
{
    TextFit::Box box;
    box.size = QSizeF(elementWidth(e), heightMm);
    box.align = e.align;
    box.wrap = e.wrap;
    box.mayBreak = e.kind == TemplateElement::Kind::Text; // a listing keeps its columns of blanks
    box.textsOnly = textsOnly(e, row);
    return m_metrics.fit(fontOf(e), box, text);
}

// True when the text is made of words alone. One field with a format or a value that is neither
// null nor text, a page number, a sum or a count makes it false. The kind is read from the value,
// so the answer can differ from row to row.
bool ReportLayout::textsOnly(const TemplateElement &e, int row) const
{
    using K = TextPattern::Segment::Kind;
    for (const TextPattern::Segment &s : e.text.segments()) {
        switch (s.kind) {
        case K::Literal:
        case K::Parameter:
        case K::PrintDate:
        case K::PrintTime: break;
        case K::Field: {
            const db::Value v = fieldValue(s.field, row);
            if (!s.format.isEmpty() || (!v.isNull() && v.kind() != db::Value::Kind::Text))
                return false;
            break;
        }
        case K::PageNumber:
        case K::PageCount:
        case K::Sum:
        case K::Count: return false;
        }
    }
    return true;
}

// Finds how much of a text's height stays clear of the boxes drawn after it. Boxes that come
// earlier in the band lie beneath the text and do not matter.
double ReportLayout::heightUnderBoxes(const TemplateBand &band, const TemplateElement &e, const QRectF &rect, int row) const
{
    double height = rect.height();
    bool after = false;
    for (const TemplateElement &over : band.elements) {
        if (&over == &e) {
            after = true;
            continue;
        }
        if (!after || over.kind != TemplateElement::Kind::Box || !shown(over, row))
            continue;
        const double left = m_content.left() + over.x;
        const double right = left + elementWidth(over);
        // rect.top() - e.y is the top of the band. For a text at 100 mm with y 5 and height 20, a
        // box with y 13 starts at 108, which leaves 8 mm.
        const double top = rect.top() - e.y + over.y;
        // Boxes that only touch the text's side, or start at or above its top, are passed over.
        // Each cut lowers `height`, so the highest box decides.
        if (right > rect.left() && left < rect.right() && top > rect.top() && top < rect.top() + height)
            height = top - rect.top();
    }
    return height;
}

void ReportLayout::draw(ReportPage &page, const Placed &placed, int pageNumber, int pageCount) const
{
    for (const TemplateElement &e : placed.band->elements) {
        if (!shown(e, placed.row))
            continue;
        PageItem item;
        // A negative height reaches to the foot of the band as placed, so it follows a detail row
        // that has grown.
        const double height = e.h >= 0 ? e.h : std::max(0.0, placed.height - e.y);
        item.rect = QRectF(m_content.left() + e.x, placed.top + e.y, elementWidth(e), height);
        item.align = e.align;
        item.pen = e.pen;
        switch (e.kind) {
        case TemplateElement::Kind::Text:
        case TemplateElement::Kind::Fixed: {
            item.kind = PageItem::Kind::Text;
            // The row was stretched for its tallest element, and a growing text may use all of
            // that room.
            if (e.grow)
                item.rect.setHeight(std::max(0.0, placed.height - e.y));
            const QString text = resolve(e.text, placed.row, pageNumber, pageCount, {placed.first, placed.last});
            TextFit::Result set = fitted(e, text, e.grow ? 0 : item.rect.height(), placed.row);
            if (!e.grow && set.wrap) {
                // A text that takes more lines keeps them above a box drawn over it.
                const double room = heightUnderBoxes(*placed.band, e, item.rect, placed.row);
                if (room < item.rect.height()) {
                    item.rect.setHeight(room);
                    // Fitted again, since the first result was made for the full height and need
                    // not suit the smaller room.
                    set = fitted(e, text, room, placed.row);
                }
            }
            item.text = set.text;
            item.font = fontOf(e);
            item.font.size = set.pointSize;
            item.wrap = set.wrap;
            break;
        }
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
            // `continue` moves on to the next element; a `break` would add an item without a
            // picture.
            if (item.picture.isEmpty())
                continue;
            break;
        }
        page.items.push_back(std::move(item));
    }
}

QString ReportLayout::resolve(const TextPattern &text, int row, int pageNumber, int pageCount, Span span) const
{
    using K = TextPattern::Segment::Kind;
    QString out;
    for (const TextPattern::Segment &s : text.segments()) {
        switch (s.kind) {
        case K::Literal: out += s.text; break;
        case K::Field: out += TextPattern::formatValue(fieldValue(s.field, row), s.format); break;
        // A parameter that was not given prints as nothing.
        case K::Parameter: out += m_parameters.value(s.text).value_or(QString()); break;
        case K::PageNumber: out += QString::number(pageNumber); break;
        case K::PageCount: out += QString::number(pageCount); break;
        case K::PrintDate: out += m_printed.date().toString(QStringLiteral("dd/MM/yyyy")); break;
        case K::PrintTime: out += m_printed.time().toString(QStringLiteral("HH:mm")); break;
        case K::Sum: out += TextPattern::formatValue(sum(s.field, span), s.format); break;
        case K::Count: out += QString::number(std::max(0, span.last - span.first + 1)); break;
        }
    }
    // Done on the joined text, so breaks that come in with field values and parameters are covered
    // too.
    return normalizeBreaks(out);
}

db::Value ReportLayout::sum(const FieldRef &field, Span span) const
{
    const int column = m_rows.column(field);
    double total = 0;
    // Nulls are skipped: 10, null and 5 give 15. The range is held within the rows, and a field
    // that is not among the columns gives 0.
    for (int r = std::max(0, span.first); column >= 0 && r <= span.last && r < m_rows.count(); ++r) {
        const db::Value &v = m_rows.value(r, column);
        if (!v.isNull())
            total += v.toDouble();
    }
    return db::Value(total);
}

db::Value ReportLayout::fieldValue(const FieldRef &field, int row) const
{
    const int column = m_rows.column(field);
    // Columns of the rows go before the settings, and a row outside the range gives null. Settings
    // need no row, so they print in a report without rows as well.
    if (column >= 0)
        return row >= 0 && row < m_rows.count() ? m_rows.value(row, column) : db::Value();
    if (field.table.compare(u"Configurazioni", Qt::CaseInsensitive) == 0)
        return m_settings.value(field.field);
    return db::Value();
}

bool ReportLayout::shown(const TemplateElement &e, int row) const
{
    // An element with both conditions shows only if `when` holds and `unless` does not; one with
    // neither always shows.
    return (!e.when || holds(*e.when, row)) && (!e.unless || !holds(*e.unless, row));
}

bool ReportLayout::holds(const TextPattern::Segment &condition, int row) const
{
    if (condition.kind == TextPattern::Segment::Kind::Parameter) {
        // Parameters are texts, so "0", "False" and "FALSO" all mean no, as do an empty one and
        // one that was not given.
        const QString v = m_parameters.value(condition.text).value_or(QString()).trimmed();
        return !v.isEmpty() && v != u"0" && v.compare(u"false", Qt::CaseInsensitive) != 0
               && v.compare(u"falso", Qt::CaseInsensitive) != 0;
    }
    // Any condition that is not a parameter is taken as a field of this row.
    return isSet(fieldValue(condition.field, row));
}

} // namespace vm::reports
