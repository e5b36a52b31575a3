#pragma once

#include "db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::db {
class Recordset;
}

namespace vm::reports {

// The company data a print carries at its head: the letterhead fields of the settings row
// `Configurazioni` (names, address, tax and bank data, logo and the show/hide switches). In
// multi-company mode a request carries the chosen company's letterhead, and the print reads it in
// place of the shared settings row, which stays as it is.
class Letterhead
{
public:
    static const QStringList &fieldNames();
    static bool isLetterheadField(const QString &name);

    // The letterhead fields of the current record of a recordset that holds them (the settings
    // row, a company's row); fields the record lacks stay unset.
    static Letterhead fromRecord(const db::Recordset &record);

    // Sets one letterhead field; a name that is no letterhead field is ignored.
    void set(const QString &field, const db::Value &value);
    std::optional<db::Value> value(const QString &field) const;
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QHash<QString, db::Value> m_values; // by lower-case name
};

} // namespace vm::reports
