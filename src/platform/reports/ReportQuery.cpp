/*
 * Turns a template's fields, data source and selection into one SELECT with its bound parameters.
 * Table and field names go through the catalogue, and the column names are gathered in step with
 * the select list, so a value's position in a result row is its position in columns().
 */
#include "reports/ReportQuery.h"

#include "reports/ReportError.h"
#include "reports/SqlCondition.h"

namespace vm::reports {

namespace {

QString templateField(const FieldRef &f, const Catalogue &catalogue)
{
    try {
        return SqlCondition::qualifiedName(f, catalogue);
    } catch (const ReportError &) {
        // The error is thrown again as a TemplateError because the field comes from the template
        // here, not from the request's selection.
        throw ReportError(ReportError::TemplateError,
                          QStringLiteral("Il modello di stampa usa il campo {%1.%2}, che l'archivio non ha.")
                              .arg(f.table, f.field));
    }
}

} // namespace

ReportQuery ReportQuery::build(const DataSource &source, const QList<FieldRef> &fields,
                               const Selection &selection, const Catalogue &catalogue)
{
    ReportQuery q;
    QStringList selectList;
    for (const FieldRef &f : fields) {
        // This comes before the lookup below: an unknown field throws here, before the pointer
        // from catalogue.field is followed.
        const QString name = templateField(f, catalogue);
        const QString column = catalogue.tableName(f.table) + u'.' + catalogue.field(f.table, f.field)->name;
        if (q.m_columns.contains(column, Qt::CaseInsensitive))
            continue;
        selectList.append(name + QStringLiteral(" AS ") + Catalogue::quote(column));
        q.m_columns.append(column);
    }
    // A template that shows no fields still needs one result row per record. The 1 is not entered
    // in m_columns, so such rows are counted but bring no values.
    if (selectList.isEmpty())
        selectList.append(QStringLiteral("1"));

    QString sql = QStringLiteral("SELECT ") + selectList.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                  + Catalogue::quote(catalogue.tableName(source.table));
    // LEFT JOIN keeps a row that has no match in the joined table, its fields there being null.
    // The joins keep the order of the data source, so a condition can only use tables named before
    // it or its own.
    for (const DataSource::Join &j : source.joins) {
        QStringList on;
        for (const auto &[a, b] : j.on)
            on.append(templateField(a, catalogue) + QStringLiteral(" = ") + templateField(b, catalogue));
        sql += QStringLiteral(" LEFT JOIN ") + Catalogue::quote(catalogue.tableName(j.table)) + QStringLiteral(" ON ")
               + on.join(QStringLiteral(" AND "));
    }
    const SqlCondition condition = SqlCondition::bind(selection, catalogue);
    if (!condition.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + condition.sql();
        q.m_params = condition.params();
    }
    QStringList order;
    for (const DataSource::Order &o : source.order)
        order.append(templateField(o.field, catalogue) + (o.descending ? QStringLiteral(" DESC") : QString()));
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    q.m_sql = sql;
    return q;
}

} // namespace vm::reports
