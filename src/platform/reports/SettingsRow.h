#pragma once

#include "reports/Letterhead.h"

#include "db/Value.h"

#include <QHash>
#include <QString>

namespace vm::db {
class Database;
}

namespace vm::reports {

// What a template reads as {Configurazioni.Campo}: the first row of the settings table, with the
// request's letterhead (if any) laid over it for this print only.
class SettingsRow
{
public:
    // An archive without the table or without a row gives no values: every field reads NULL.
    static SettingsRow read(const db::Database &db);

    void set(const QString &field, const db::Value &value);
    void overlay(const Letterhead &letterhead);
    db::Value value(const QString &field) const;

private:
    QHash<QString, db::Value> m_values; // by lower-case name
};

} // namespace vm::reports
