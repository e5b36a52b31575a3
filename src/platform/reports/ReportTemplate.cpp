/*
 * Derives from a template what the rest of a print needs: the sheet and its content area in
 * millimetres, the device's page layout, a name to show and the fields to read. The content area
 * is taken from the sheet as already turned, so the margins apply to the page as it is read.
 */
#include "reports/ReportTemplate.h"

namespace vm::reports {

QSizeF ReportTemplate::paperMm() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    // A4 is 210 x 297 upright and becomes 297 x 210 in landscape; margins of 10 all round then
    // leave a content area of 277 x 190 at (10, 10).
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QRectF ReportTemplate::contentMm() const
{
    const QSizeF paper = paperMm();
    return QRectF(margins.left(), margins.top(), paper.width() - margins.left() - margins.right(),
                  paper.height() - margins.top() - margins.bottom());
}

QPageLayout ReportTemplate::pageLayout() const
{
    // We draw the margins ourselves: the device sees the whole sheet.
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString ReportTemplate::printName() const
{
    if (!title.isEmpty())
        return title;
    // "StampaGenerica.rpt" shows as "StampaGenerica"; chopped(4) takes off the ending in either
    // case of letters.
    return name.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

QList<FieldRef> ReportTemplate::fields() const
{
    QList<FieldRef> result;
    const auto add = [&result](const FieldRef &f) {
        for (const FieldRef &known : result) {
            if (known.table.compare(f.table, Qt::CaseInsensitive) == 0
                && known.field.compare(f.field, Qt::CaseInsensitive) == 0)
                return;
        }
        result.append(f);
    };
    std::vector<const TemplateBand *> bands = {&reportHeader, &pageHeader, &detail, &pageFooter, &reportFooter};
    for (const TemplateGroup &g : groups) {
        // A group's field is read even when no element prints it.
        add(g.field);
        bands.push_back(&g.header);
        bands.push_back(&g.footer);
    }
    for (const TemplateBand *band : bands) {
        for (const TemplateElement &e : band->elements) {
            for (const FieldRef &f : e.text.fields())
                add(f);
            // Conditions need their fields in the rows too, even where the field is never printed;
            // those of another kind ask for no column.
            for (const auto *condition : {&e.when, &e.unless}) {
                if (*condition && (*condition)->kind == TextPattern::Segment::Kind::Field)
                    add((*condition)->field);
            }
            if (e.kind == TemplateElement::Kind::Picture)
                add(e.picture);
        }
    }
    return result;
}

} // namespace vm::reports
