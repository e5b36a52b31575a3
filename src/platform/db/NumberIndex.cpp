/*
 * Keeps an SQLite index on an expression that turns a text column into an integer, and reads the
 * highest number in use from its end. Creating and querying both resolve the caller's names
 * against the catalogue first, then derive the index name and the expression from the spelling
 * found there, so that the two agree. The query joins two reads, one over rows with an indexed
 * number and one over rows whose indexed value is NULL. No state is held here: the catalogue is
 * asked each time.
 */
#include "db/NumberIndex.h"

#include "db/Connection.h"

#include <QRegularExpression>

#include <algorithm>

namespace vm::db {

namespace {

// A character outside ASCII letters, digits and the underscore becomes one underscore: table
// Ordini and field "N. doc" give vmn_Ordini_N__doc.
QString sqlName(const QString &table, const QString &field)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]"));
    QString name = QStringLiteral("vmn_%1_%2").arg(table, field);
    name.replace(unsafe, QStringLiteral("_"));
    return name;
}

// The indexed number of a text; Null for the texts whose number val() alone reads. The engine
// uses the index only where a query spells the expression as the index does: always through here.
QString number(const QString &column)
{
    const QString t = QStringLiteral("rtrim(%1, ' ')").arg(column);
    return QStringLiteral("(CASE WHEN %1 IS NULL OR %2 = '' THEN 0 WHEN length(%2) <= 15 AND %2 GLOB '[1-9]*' AND %2 NOT GLOB"
                          " '*[^0-9]*' THEN CAST(%2 AS INTEGER) END)")
        .arg(column, t);
}

struct Place {
    QString table; // as the archive spells them
    QString field;
};

Place place(const Database &db, const QString &table, const QString &field)
{
    if (!db.tableExists(table))
        throw DbError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));
    const std::optional<FieldInfo> info = db.field(table, field);
    if (!info)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(field));
    if (info->type != FieldType::Text && info->type != FieldType::Memo)
        throw DbError(err::TypeMismatch, QStringLiteral("Il campo '%1' non è adatto a un indice di numeri.").arg(field));
    const QString real = db.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                                   {table})
                             .toString();
    return {real, info->name};
}

} // namespace

void NumberIndex::create(const Database &db, const QString &table, const QString &field)
{
    const Place p = place(db, table, field);
    if (exists(db, p.table, p.field))
        throw DbError(err::IndexExists, QStringLiteral("L'indice '%1' esiste già.").arg(sqlName(p.table, p.field)));
    // SQLite takes the schema name on the index and not on the table, which must be in the same
    // schema.
    db.execute(QStringLiteral("CREATE INDEX main.%1 ON %2 (%3)")
                   .arg(quoteIdentifier(sqlName(p.table, p.field)), quoteIdentifier(p.table), number(quoteIdentifier(p.field))));
}

bool NumberIndex::exists(const Database &db, const QString &table, const QString &field)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                     {sqlName(table, field)})
               .toLong()
           > 0;
}

Value NumberIndex::highest(const Database &db, const QString &table, const QString &field, const QString &condition,
                           const Params &params)
{
    const Place p = place(db, table, field);
    if (!exists(db, p.table, p.field))
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(sqlName(p.table, p.field)));
    // INDEXED BY makes the statement fail if the index cannot serve it, where SQLite would
    // otherwise scan the table unnoticed.
    const QString from = QStringLiteral(" FROM %1 INDEXED BY %2 WHERE ").arg(quoteIdentifier(p.table), quoteIdentifier(sqlName(p.table, p.field)));
    // The parentheses keep an OR inside the condition from escaping the test on the number.
    const QString also = condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition);
    const QString n = number(quoteIdentifier(p.field));
    // The plain numbers from the top of the index down to the first row that meets the condition,
    // and the few texts of other shapes, read one by one.
    const Value plain = db.scalar(QStringLiteral("SELECT ") + n + from + n + QStringLiteral(" IS NOT NULL") + also + QStringLiteral(" ORDER BY ")
                                      + n + QStringLiteral(" DESC LIMIT 1"),
                                  params);
    const Value other = db.scalar(QStringLiteral("SELECT max(val(%1))").arg(quoteIdentifier(p.field)) + from + n + QStringLiteral(" IS NULL") + also,
                                  params);
    if (plain.isNull() && other.isNull())
        return Value();
    if (plain.isNull())
        return other.toDouble();
    if (other.isNull())
        return plain.toDouble();
    // With the codes "7", "200" and "0950", the first read gives 200 and the second 950, so the
    // answer is 950.
    return std::max(plain.toDouble(), other.toDouble());
}

} // namespace vm::db
