#pragma once

// What the indexes and marks that the layer keeps by triggers (IntervalIndex, CountIndex,
// ChangeMarks) write into their SQL: the tables' names as stored, their triggers' names, and the
// values of their conditions as literals (names are quoted with quoteIdentifier).

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>

namespace vm::db::indexsql {

// The table's name as the archive spells it; empty when there is none. Looked up once while the
// schema stands.
inline QString storedName(const Database &db, const QString &table)
{
    return *db.keptWithSchema<QString>(QStringLiteral("indexsql.table\n%1").arg(table.toLower()), [&] {
        return db.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table}).toString();
    });
}

// The triggers that keep an index's table: after insert, update and delete.
inline QStringList triggerNames(const QString &sqlName)
{
    return {sqlName + QStringLiteral("_ai"), sqlName + QStringLiteral("_au"), sqlName + QStringLiteral("_ad")};
}

// A condition's value as an SQL literal: 3421 for a value of no such kind.
inline QString literal(const QString &field, const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Integer: return QString::number(value.toLong());
    case Value::Kind::Boolean: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case Value::Kind::Double: return QString::number(value.toDouble(), 'g', 17);
    case Value::Kind::Text: {
        QString text = value.toString();
        text.replace(u'\'', QStringLiteral("''"));
        return u'\'' + text + u'\'';
    }
    default:
        throw DbError(err::TypeMismatch, QStringLiteral("Il valore del campo '%1' non è adatto a un indice.").arg(field));
    }
}

} // namespace vm::db::indexsql
