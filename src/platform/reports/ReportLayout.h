#pragma once

#include "reports/ReportPage.h"
#include "reports/ReportTemplate.h"
#include "reports/TextFit.h"

#include <QDateTime>
#include <QHash>

#include <vector>

namespace vm::reports {

class ReportParameters;
class ReportRows;
class SettingsRow;
class TextMetrics;

// Lays a template's bands out over the rows, page by page, before anything is drawn: report
// header, then on each page the page header, as many detail rows as fit above the page footer,
// the page footer; the report footer after the last row. Each group's header comes before the
// first row of each of its groups (on the page of that row), its footer after the last. Sums and
// counts cover the rows of the band's group: a group's header and footer their group, a detail
// row the innermost group it lies in, every other band the whole report. A pure function of its
// inputs.
class ReportLayout
{
public:
    ReportLayout(const ReportTemplate &tpl, const ReportRows &rows, const ReportParameters &parameters,
                 const SettingsRow &settings, const QDateTime &printed, const TextMetrics &metrics);

    std::vector<ReportPage> pages() const;

    // Whether a field's value is set, for an element's when and unless: not empty, not 0, not false.
    static bool isSet(const db::Value &value);

private:
    struct Placed {
        const TemplateBand *band;
        int row; // -1: no row
        double top;
        double height;
        int first; // the rows its sums and counts cover
        int last;
    };
    // The rows of a group: the first and the last.
    struct Span {
        int first;
        int last;
    };

    void findGroups();
    Span detailSpan(int row) const;
    void chooseShrunkFonts();
    double detailHeight(int row) const;
    double elementWidth(const TemplateElement &e) const;
    // The text of an element as it prints in its box (a height of 0: a detail text that grows),
    // for the row it shows.
    TextFit::Result fitted(const TemplateElement &e, const QString &text, double heightMm, int row) const;
    // Whether the element shows texts of the archive alone, for the row: no number, sum or count.
    bool textsOnly(const TemplateElement &e, int row) const;
    // The height a text of the band has before the first box drawn over it (after it) starts;
    // its own height when no box is drawn over it.
    double heightUnderBoxes(const TemplateBand &band, const TemplateElement &e, const QRectF &rect, int row) const;
    std::vector<std::vector<Placed>> plan() const;
    void draw(ReportPage &page, const Placed &placed, int pageNumber, int pageCount) const;
    QString resolve(const TextPattern &text, int row, int pageNumber, int pageCount, Span span) const;
    db::Value sum(const FieldRef &field, Span span) const;
    db::Value fieldValue(const FieldRef &field, int row) const;
    bool holds(const TextPattern::Segment &condition, int row) const;
    bool shown(const TemplateElement &e, int row) const; // its when and unless conditions hold
    FontSpec fontOf(const TemplateElement &e) const;

    const ReportTemplate &m_template;
    const ReportRows &m_rows;
    const ReportParameters &m_parameters;
    const SettingsRow &m_settings;
    QDateTime m_printed;
    const TextMetrics &m_metrics;
    QRectF m_content;
    QHash<const TemplateElement *, double> m_shrunkSize; // point size chosen for fit=shrink
    std::vector<std::vector<Span>> m_groupOf; // by group, then row: the group the row is in
};

} // namespace vm::reports
