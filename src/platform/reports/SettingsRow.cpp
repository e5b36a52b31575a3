/*
 * Keeps the first settings row as a map from lower-case field name to value. read() fills the map,
 * and overlay(), called afterwards, replaces the entries for which the letterhead has a value.
 */
#include "reports/SettingsRow.h"

#include "db/Database.h"

namespace vm::reports {

SettingsRow SettingsRow::read(const db::Database &db)
{
    SettingsRow row;
    if (!db.tableExists(QStringLiteral("Configurazioni")))
        return row;
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    if (rs.eof())
        return row;
    for (int i = 0; i < rs.fieldCount(); ++i)
        row.set(rs.fieldName(i), rs.value(i));
    return row;
}

void SettingsRow::set(const QString &field, const db::Value &value)
{
    m_values.insert(field.toLower(), value);
}

void SettingsRow::overlay(const Letterhead &letterhead)
{
    for (const QString &name : Letterhead::fieldNames()) {
        // A name without a letterhead value keeps what the table gave.
        if (const auto v = letterhead.value(name))
            set(name, *v);
    }
}

db::Value SettingsRow::value(const QString &field) const
{
    return m_values.value(field.toLower());
}

} // namespace vm::reports
