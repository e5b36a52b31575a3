#pragma once

#include "reports/Catalogue.h"
#include "reports/Selection.h"

#include "db/Database.h"

#include <QString>

namespace vm::reports {

// A selection as an SQL condition: field names checked against the catalogue and quoted, every
// value a bound parameter in `params`, in the order of the ? marks.
class SqlCondition
{
public:
    // Throws ReportError(FormulaError) for an unknown table or field and for a value that does
    // not suit its field (text against a number field, a number against a date field ...).
    static SqlCondition bind(const Selection &selection, const Catalogue &catalogue);

    const QString &sql() const { return m_sql; }
    const db::Params &params() const { return m_params; }
    bool isEmpty() const { return m_sql.isEmpty(); } // every row

    // "Tabella"."Campo" in the archive's spelling; ReportError(FormulaError) when unknown.
    static QString qualifiedName(const FieldRef &field, const Catalogue &catalogue);

private:
    QString build(const Selection &s, const Catalogue &catalogue);
    QString chain(const Selection &s, std::size_t from, std::size_t to, const Catalogue &catalogue);
    QString comparison(const Selection &s, const Catalogue &catalogue);

    QString m_sql;
    db::Params m_params;
};

} // namespace vm::reports
