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

// A group of the rows: the rows that follow one another with the same value of a field, with a
// band before them (its header) and one after them (its footer).
struct TemplateGroup {
    FieldRef field;
    TemplateBand header;
    TemplateBand footer;
};

// A report template: where its rows come from, the page, and the bands that draw them. Read from
// our own text format (resources/reports/README.md) by TemplateReader.
class ReportTemplate
{
public:
    QString name;  // the file's name, "StampaPrenotazioneSale.rpt"
    QString title; // the print's name, "Scheda di prenotazione sale"; may be empty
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
    std::vector<TemplateGroup> groups; // the outermost first; the rows are ordered by them first

    QSizeF paperMm() const;
    QRectF contentMm() const; // the paper inside the margins
    QPageLayout pageLayout() const;
    // What the operator knows the print by: its title, else its file's name without ".rpt".
    QString printName() const;
    // Every field the bands show or test, once each, in first-use order.
    QList<FieldRef> fields() const;
};

} // namespace vm::reports
