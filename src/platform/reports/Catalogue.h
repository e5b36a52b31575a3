#pragma once

#include "db/Schema.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::reports {

// The tables and fields a report may name, spelled as the archive spells them. Formulas and
// templates name them without regard to case; SQL gets the archive's spelling, quoted.
class Catalogue
{
public:
    // The named tables of an archive; DbError 3078 when one is missing.
    static Catalogue read(const db::Database &db, const QStringList &tables);

    void addTable(const QString &table, const QList<db::FieldInfo> &fields);

    QStringList tables() const;
    // The archive's spelling of a table, or the empty text when the catalogue lacks it.
    QString tableName(const QString &name) const;
    const db::FieldInfo *field(const QString &table, const QString &field) const;

    // A name as an SQL identifier: in double quotes, a quote inside doubled.
    static QString quote(const QString &identifier);

private:
    struct Table {
        QString name;
        QHash<QString, db::FieldInfo> fields; // by lower-case name
    };
    QList<Table> m_tables;
    const Table *find(const QString &name) const;
};

} // namespace vm::reports
