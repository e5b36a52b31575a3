#pragma once

#include "reports/DataSource.h"
#include "reports/TemplateElement.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

namespace vm::reports {

struct TemplateBand {
    bool present = false;
    double height = 0; // mm; a detail band may grow past it
    std::vector<TemplateElement> elements;
};

// A report template: where its rows come from, the page, and the bands that draw them. Read from
// our own text format (resources/reports/README.md) by TemplateReader.
class ReportTemplate
{
public:
    QString name;
    DataSource source;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm: left, top, right, bottom
    FontSpec font;
    FontSpec fixedFont{QStringLiteral("DejaVu Sans Mono"), 9, false, false, true};

    TemplateBand reportHeader;
    TemplateBand pageHeader;
    TemplateBand detail;
    TemplateBand pageFooter;
    TemplateBand reportFooter;

    QSizeF paperMm() const;
    QRectF contentMm() const; // the paper inside the margins
    QPageLayout pageLayout() const;
    // Every field the bands show or test, once each, in first-use order.
    QList<FieldRef> fields() const;
};

} // namespace vm::reports
