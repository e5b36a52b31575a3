#pragma once

#include "reports/ReportTemplate.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vm::reports {

// Reads a template file of our own format (resources/reports/README.md). Every fault is a
// ReportError(TemplateError) naming the template and the line.
class TemplateReader
{
public:
    static ReportTemplate readFile(const QString &path);
    static ReportTemplate read(const QString &text, const QString &name);

private:
    TemplateReader(const QString &name) : m_name(name) {}

    void readReportKey(const QString &key, const QString &value);
    void readBandLine(TemplateBand &band, const QString &line);
    TemplateElement element(const QString &kind, const QHash<QString, QString> &attributes) const;
    QHash<QString, QString> attributes(const QString &text) const;
    FontSpec font(const QString &text, FontSpec base) const;
    FieldRef field(const QString &text) const;
    double number(const QString &text) const;
    bool flag(const QString &text) const;
    void finishBand(TemplateBand &band) const;
    // The header or footer band of a group that [report] declares; a fault for any other field.
    TemplateBand *groupBand(const QString &fieldText, bool header);
    void orderByGroups();
    static bool sameField(const FieldRef &a, const FieldRef &b);
    [[noreturn]] void fail(const QString &what) const;

    QString m_name;
    int m_line = 0;
    ReportTemplate m_template;
};

} // namespace vm::reports
