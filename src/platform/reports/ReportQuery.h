#pragma once

#include "reports/Catalogue.h"
#include "reports/DataSource.h"
#include "reports/Selection.h"

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::reports {

// The one SELECT that reads a report's rows: the fields the template shows, from its data source,
// under the request's selection, in the template's order. Each column is named "Tabella.Campo".
class ReportQuery
{
public:
    // Throws ReportError(TemplateError) for a field of the template that the archive lacks and
    // ReportError(FormulaError) for a selection that does not fit the archive.
    static ReportQuery build(const DataSource &source, const QList<FieldRef> &fields,
                             const Selection &selection, const Catalogue &catalogue);

    const QString &sql() const { return m_sql; }
    const db::Params &params() const { return m_params; }
    const QStringList &columns() const { return m_columns; }

private:
    QString m_sql;
    db::Params m_params;
    QStringList m_columns;
};

} // namespace vm::reports
