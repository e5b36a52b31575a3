/*
 * Keeps an index of periods, each a pair of date fields of a table row, in an SQLite R-tree that
 * triggers on the table hold in step with its rows. IntervalIndex::create resolves the fields into
 * a Layout, whose SQL pieces serve both the first fill and the triggers, and records the index in
 * the catalogue table _vm_intervals. Lookups go through whole, which accepts an index only while
 * its table and three triggers are all there. The key is part of the entry's number, so keyNumber
 * has to number a key just as the SQL from keyOf does.
 */
#include "db/IntervalIndex.h"

#include "db/IndexSql.h"
#include "db/IntervalIndexSql.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace vm::db {

// Keys as further dimensions of the tree would spread its boxes over the keys and lose the
// nearness of the days (IntervalIndexSql.h tells how the entries are numbered).

using namespace intervalsql;

namespace {

using indexsql::literal;
using indexsql::triggerNames;

// Gives the SQL that turns a key column into a number. Values without a number of their own share
// kNoKey, so their rows are still indexed, apart from the numbered keys.
QString keyOf(KeyKind kind, const QString &column)
{
    if (kind == KeyKind::None)
        return QStringLiteral("0");
    if (kind == KeyKind::Number)
        return QStringLiteral("CASE WHEN typeof(%1) = 'integer' AND %1 BETWEEN 0 AND %2 THEN %1 ELSE %3 END")
            .arg(column).arg(kNoKey - 1).arg(kNoKey);
    // Plain digits without a leading zero, trailing blanks aside (which the archive ignores):
    // equal numbers are then equal texts by the archive's rules, and the other way round.
    const QString t = QStringLiteral("rtrim(%1, ' ')").arg(column);
    // The patterns ask for a first digit from 1 to 9 and no other character than digits: "120"
    // gives 120, while "007", "12a" and the empty text give kNoKey. At most nine digits are taken.
    return QStringLiteral("CASE WHEN %1 = '0' THEN 0 WHEN length(%1) BETWEEN 1 AND 9 AND %1 GLOB '[1-9]*' AND %1 NOT GLOB "
                          "'*[^0-9]*' THEN CAST(%1 AS INTEGER) ELSE %2 END")
        .arg(t).arg(kNoKey);
}

// The resolved fields of one index and the SQL written from them. Fill and triggers use the same
// methods with another row prefix, so an entry is numbered the same way when it is written and
// when it is removed.
struct Layout {
    QString from, to;
    QList<QPair<QString, Value>> where;
    QString keyField;
    KeyKind keyKind = KeyKind::None;

    // The entry's number of a row: `row` is "NEW.", "OLD." or "" for the table's own columns.
    QString id(const QString &row) const
    {
        // Each key owns a block of kRowSpan numbers, with the rowid as the place inside it. Were
        // the span 1000, row 12 of key 7 would be entry 7012. This stays unique only while rowids
        // are below the span.
        return QStringLiteral("(%1) * %2 + %3rowid").arg(keyOf(keyKind, row + quoteIdentifier(keyField))).arg(kRowSpan).arg(row);
    }
    QString point(const QString &row) const
    {
        // The order is that of the R-tree's columns: id, f0, f1, t0, t1. Each day is written
        // twice, as lower and upper bound, so a row is a point and not a box.
        return QStringList{id(row), dayOf(row + quoteIdentifier(from)), dayOf(row + quoteIdentifier(from)), dayOf(row + quoteIdentifier(to)),
                           dayOf(row + quoteIdentifier(to))}
            .join(QStringLiteral(", "));
    }
    // Tells whether a row belongs in the index. Both dates must be stored as numbers, which leaves
    // out rows with a Null or text date, and a Null in a condition's field fails the comparison
    // too.
    QString holds(const QString &row) const
    {
        QStringList terms;
        for (const QString &date : {from, to})
            terms << QStringLiteral("typeof(%1) IN ('integer', 'real')").arg(row + quoteIdentifier(date));
        for (const auto &[field, value] : where)
            terms << row + quoteIdentifier(field) + QStringLiteral(" = ") + literal(field, value);
        return terms.join(QStringLiteral(" AND "));
    }
    // Rowid 0 and negative ones are refused as well, since they would fall outside the key's own
    // block of numbers.
    QString rowOutOfRange(const QString &row) const
    {
        return QStringLiteral("%1rowid NOT BETWEEN 1 AND %2").arg(row).arg(kRowSpan - 1);
    }
};

// The catalogue is made by the first create, and a query on it before then would fail, so find
// asks here first.
bool catalogueExists(const Database &db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '_vm_intervals'")).toLong() > 0;
}

// Returns what the catalogue says even when the triggers or the table are gone; create needs that
// to clear the remains.
std::optional<Entry> find(const Database &db, const QString &table, const QString &name)
{
    if (!catalogueExists(db))
        return std::nullopt;
    Recordset rs = db.openRecordset(QStringLiteral("SELECT tbl, sqlname, keyfield, keykind FROM _vm_intervals"
                                                   " WHERE tbl = ? COLLATE NOCASE AND name = ? COLLATE NOCASE"),
                                    {table, name});
    if (rs.eof())
        return std::nullopt;
    Entry e;
    e.table = rs.value(0).toString();
    e.sqlName = rs.value(1).toString();
    e.keyField = rs.value(2).toString();
    const QString kind = rs.value(3).toString();
    // These letters are the ones create writes; anything else reads as an index without a key.
    e.keyKind = kind == u"T" ? KeyKind::Text : kind == u"N" ? KeyKind::Number : KeyKind::None;
    return e;
}

bool complete(const Database &db, const Entry &e)
{
    const QStringList triggers = triggerNames(e.sqlName);
    const Value found = db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'trigger' AND tbl_name = ? COLLATE NOCASE"
                                                 " AND name IN (?, ?, ?)) OR (type = 'table' AND name = ?)"),
                                  {e.table, triggers[0], triggers[1], triggers[2], e.sqlName});
    // Three triggers and one table. SQLite drops a table's triggers with the table, so after the
    // table is made anew the R-tree may remain alone and the count falls short of 4.
    return found.toLong() == 4;
}

} // namespace

namespace intervalsql {

// The index when it is whole (its table and triggers there), looked up once while the schema
// stands: its entry changes only with them.
std::optional<Entry> whole(const Database &db, const QString &table, const QString &name)
{
    // The names are lowered because the catalogue is searched without regard to case. The answer
    // that there is no whole index is kept as well.
    return *db.keptWithSchema<std::optional<Entry>>(QStringLiteral("IntervalIndex\n%1\n%2").arg(table.toLower(), name.toLower()),
                                                    [&]() -> std::optional<Entry> {
                                                        auto e = find(db, table, name);
                                                        if (e && complete(db, *e))
                                                            return e;
                                                        return std::nullopt;
                                                    });
}

Entry required(const Database &db, const QString &table, const QString &name)
{
    auto e = whole(db, table, name);
    if (!e)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(name));
    return *e;
}

// Returns the field's name as stored. An empty list of kinds accepts a field of whatever type, and
// the type is handed back only when a place for it is given.
QString fieldOf(const Database &db, const QString &table, const QString &field, std::initializer_list<FieldType> kinds,
                FieldType *kind)
{
    const std::optional<FieldInfo> info = db.field(table, field);
    if (!info)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(field));
    if (kinds.size() > 0 && std::find(kinds.begin(), kinds.end(), info->type) == kinds.end())
        throw DbError(err::TypeMismatch, QStringLiteral("Il campo '%1' non è adatto a un indice di periodi.").arg(field));
    if (kind)
        *kind = info->type;
    return info->name;
}

// The day of a stored date, clamped to the points' range: for whole days d, a value is below d
// exactly when its day is, so the boxes answer comparisons on the stored values.
QString dayOf(const QString &column)
{
    // CAST cuts towards zero, so one is taken off when the value lies below its cast: 2.75 gives
    // 2, while -1.5 casts to -1 and becomes -2.
    return QStringLiteral("max(%2, min(%3, CAST(%1 AS INTEGER) - (%1 < CAST(%1 AS INTEGER))))")
        .arg(column).arg(kMin).arg(kMax);
}

// Writes the box's bounds as SQL terms and appends their values to params in the same order, so
// the text must go where those parameters are next. The entry argument is put before each column
// name.
QString condition(const IntervalIndex::Box &box, Params &params, const QString &entry)
{
    QStringList terms;
    const auto bound = [&](const std::optional<std::int64_t> &value, const char *term) {
        if (!value)
            return;
        terms << entry + QString::fromLatin1(term);
        // Bounds are clamped like the stored days; otherwise a bound past kMax would miss the
        // entries that were themselves cut to kMax.
        params.emplace_back(static_cast<long long>(std::clamp(*value, kMin, kMax)));
    };
    bound(box.fromMin, "f0 >= ?");
    bound(box.fromMax, "f1 <= ?");
    bound(box.toMin, "t0 >= ?");
    bound(box.toMax, "t1 <= ?");
    // A box without bounds gives a term that is true for each entry, so the result can be joined
    // with AND.
    return terms.isEmpty() ? QStringLiteral("1") : terms.join(QStringLiteral(" AND "));
}

} // namespace intervalsql

// Table, triggers and catalogue row are made in one transaction, committed only at the end. A
// whole index of the same name is an error, while the remains of a broken one are replaced.
void IntervalIndex::create(const Database &db, const QString &table, const IntervalIndexDef &def)
{
    Transaction tx(db);
    if (!db.tableExists(table))
        throw DbError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));
    // The stored spelling goes into the R-tree's name and the catalogue, so they don't depend on
    // how the caller wrote the table's name.
    const QString realTable = db.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                                        {table}).toString();

    Layout layout;
    layout.from = fieldOf(db, table, def.fromField, {FieldType::Date});
    layout.to = fieldOf(db, table, def.toField, {FieldType::Date});
    // Condition fields may be of any type here, but literal later throws 3421 for a value it
    // cannot write, such as a date.
    for (const auto &[field, value] : def.where)
        layout.where.append({fieldOf(db, table, field, {}), value});
    if (!def.key.isEmpty()) {
        FieldType type = FieldType::Long;
        layout.keyField = fieldOf(db, table, def.key, {FieldType::Long, FieldType::Integer, FieldType::Text}, &type);
        layout.keyKind = type == FieldType::Text ? KeyKind::Text : KeyKind::Number;
    }

    if (const auto old = find(db, table, def.name)) {
        if (complete(db, *old))
            throw DbError(err::IndexExists, QStringLiteral("L'indice '%1' esiste già.").arg(def.name));
        // What is left of an index whose table was made anew no longer follows its rows.
        for (const QString &trigger : triggerNames(old->sqlName))
            db.execute(QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteIdentifier(trigger)));
        db.execute(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(quoteIdentifier(old->sqlName)));
        db.execute(QStringLiteral("DELETE FROM _vm_intervals WHERE tbl = ? COLLATE NOCASE AND name = ? COLLATE NOCASE"), {table, def.name});
    }
    const QString on = quoteIdentifier(realTable);
    // Rows already there are checked before the fill, because the triggers see only later changes.
    // The count covers the whole table, even rows the conditions would leave out.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2").arg(on, layout.rowOutOfRange(QString()))).toLong() > 0)
        throw DbError(err::Generic, QStringLiteral("La tabella '%1' ha righe numerate fuori dall'indice '%2'.").arg(table, def.name));

    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS main._vm_intervals (tbl TEXT, name TEXT, sqlname TEXT, keyfield TEXT, keykind TEXT)"));
    const QString sqlName = QStringLiteral("_vm_iv_%1_%2").arg(realTable, def.name);
    const QString rtree = quoteIdentifier(sqlName);
    // The rtree_i32 form keeps coordinates as 32-bit integers, so days stay exact; the plain rtree
    // would store them as 32-bit floats.
    db.execute(QStringLiteral("CREATE VIRTUAL TABLE main.%1 USING rtree_i32(id, f0, f1, t0, t1)").arg(rtree));
    db.execute(QStringLiteral("INSERT INTO main.%1 SELECT %2 FROM main.%3 WHERE %4")
                   .arg(rtree, layout.point(QString()), on, layout.holds(QString())));

    // A row numbered past what an entry holds is refused rather than left out of the index.
    const QStringList triggers = triggerNames(sqlName);
    const QString refuse = QStringLiteral("SELECT RAISE(ABORT, 'riga fuori dall''indice %1') WHERE %2;").arg(def.name, layout.rowOutOfRange(QStringLiteral("NEW.")));
    // The refusal comes first, so a row out of range writes no entry. The delete before the insert
    // clears an entry that already has the same number.
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER INSERT ON %2 WHEN %3 BEGIN %4 DELETE FROM %5 WHERE id = %6;"
                              " INSERT INTO %5 VALUES (%7); END")
                   .arg(quoteIdentifier(triggers[0]), on, layout.holds(QStringLiteral("NEW.")), refuse, rtree, layout.id(QStringLiteral("NEW.")),
                        layout.point(QStringLiteral("NEW."))));
    // It has no WHEN, since a row that stops meeting the conditions must still lose its entry. The
    // old number comes from OLD: when the key goes from 3 to 5, the entry in block 3 is removed
    // and one in block 5 is added.
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER UPDATE ON %2 BEGIN DELETE FROM %3 WHERE id = %4;"
                              " INSERT INTO %3 SELECT %5 WHERE %6 AND NOT (%7); SELECT RAISE(ABORT, 'riga fuori dall''indice %8') WHERE %6 AND %7; END")
                   .arg(quoteIdentifier(triggers[1]), on, rtree, layout.id(QStringLiteral("OLD.")), layout.point(QStringLiteral("NEW.")),
                        layout.holds(QStringLiteral("NEW.")), layout.rowOutOfRange(QStringLiteral("NEW.")), def.name));
    // It needs no condition: for a row that was not indexed the delete finds nothing.
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER DELETE ON %2 BEGIN DELETE FROM %3 WHERE id = %4; END")
                   .arg(quoteIdentifier(triggers[2]), on, rtree, layout.id(QStringLiteral("OLD."))));

    const QString kind = layout.keyKind == KeyKind::Text ? QStringLiteral("T") : layout.keyKind == KeyKind::Number ? QStringLiteral("N") : QString();
    db.execute(QStringLiteral("INSERT INTO _vm_intervals (tbl, name, sqlname, keyfield, keykind) VALUES (?, ?, ?, ?, ?)"),
               {realTable, def.name, sqlName, layout.keyField, kind});
    tx.commit();
}

// An index that lost its table or a trigger counts as absent, and create may then be called again
// for it.
bool IntervalIndex::exists(const Database &db, const QString &table, const QString &name)
{
    return whole(db, table, name).has_value();
}

// The counterpart of keyOf for a key given by the caller. No result means the key has no block of
// its own, so its rows cannot be told apart by entry number.
std::optional<std::int64_t> IntervalIndex::keyNumber(const Value &key)
{
    if (key.kind() == Value::Kind::Integer) {
        const std::int64_t n = key.toLong();
        // kNoKey itself is excluded, because its block is shared by the rows whose key has no
        // number.
        return n >= 0 && n < kNoKey ? std::optional(n) : std::nullopt;
    }
    if (key.kind() != Value::Kind::Text)
        return std::nullopt;
    QStringView t = key.toString();
    while (t.endsWith(u' '))
        t.chop(1);
    if (t == u"0")
        return 0;
    // Nine digits at most, as in keyOf, and no leading zero: "007" is a different text from "7"
    // and must not get the same number.
    if (t.isEmpty() || t.size() > 9 || t.front() < u'1' || t.front() > u'9')
        return std::nullopt;
    std::int64_t n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace vm::db
