#pragma once

#include "reports/ReportParameters.h"
#include "reports/ReportTemplate.h"

#include "db/Database.h"
#include "db/Value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// A template's print with the widest figures and the longest texts its fields can hold: each
// field of the archive's table layouts filled to its size (a Text field with its number of
// characters in capitals, a Long with -2147483648, an amount with -99.999.999.999,99, a memo with
// a long text), each parameter as long as the program makes it. What a template shows only
// "unless" a field is set prints with that field empty; a field that both shows and hides
// elements gives the template a second print with it empty.
class WidestPrint
{
public:
    static constexpr int Rows = 2; // rows of the source table; each joined table has one

    WidestPrint(const vm::reports::ReportTemplate &tpl, int variant);

    // Whether the template has a second print (a field that shows some elements and hides others).
    bool hasSecondVariant() const { return m_secondVariant; }
    // The archive's tables the template reads (its source, the joined tables, the settings row),
    // with their rows.
    void fill(const vm::db::Database &db) const;
    const vm::reports::ReportParameters &parameters() const { return m_parameters; }
    // The words of every text the print shows, each to be printed whole.
    const QStringList &words() const { return m_words; }
    // The figures it shows, each printed whole or its column filled with "#".
    const QSet<QString> &figures() const { return m_figures; }

private:
    struct Use {
        bool printed = false;
        bool when = false;
        bool unless = false;
        bool figure = false; // shown alone in a right-aligned element: a number even in a Text field
    };

    void collect(const vm::reports::TemplateBand &band);
    void note(const vm::reports::TextPattern::Segment &s, bool when, bool unless);
    bool truthy(const Use &use) const;
    vm::db::Value widest(const QString &table, const QString &field) const;
    void expect(const vm::reports::TemplateBand &band);
    QString shownValue(const vm::reports::TextPattern::Segment &s, bool sum) const;
    bool shown(const vm::reports::TemplateElement &e) const;

    const vm::reports::ReportTemplate &m_tpl;
    int m_variant;
    bool m_secondVariant = false;
    QHash<QString, Use> m_fields;     // "table.field", lower case
    QHash<QString, Use> m_parameterUses; // lower case
    QHash<QString, vm::db::Value> m_values; // "table.field", lower case: what the archive holds
    vm::reports::ReportParameters m_parameters;
    QStringList m_words;
    QSet<QString> m_figures;
};
