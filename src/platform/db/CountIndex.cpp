#include "db/CountIndex.h"

#include "db/ChangeMarks.h"
#include "db/CountIndexSql.h"
#include "db/SqlFunctions.h"

namespace vm::db {

namespace {

using namespace countsql;
using indexsql::literal;
using indexsql::storedName;
using indexsql::triggerNames;

FieldInfo countedField(const Database &db, const QString &table, const QString &field)
{
    const std::optional<FieldInfo> info = db.field(table, field);
    if (!info)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(field));
    return *info;
}

// The condition that a row `row` ("NEW.", "OLD." or "" for the table's own) is counted.
QString countedWhere(const Database &db, const QString &table, const CountIndexDef &def, const QString &row)
{
    QStringList terms{QStringLiteral("1")};
    for (const auto &[field, value] : def.where)
        terms << row + quoteIdentifier(countedField(db, table, field).name) + QStringLiteral(" = ") + literal(field, value);
    return terms.join(QStringLiteral(" AND "));
}

// The entries a row adds to (sign "1") or takes from ("-1"): `row` is "NEW." or "OLD." with
// `where` the condition that the row is counted, or "" with `from` the table's rows counted.
QString entriesOf(const QString &row, const QString &key, const QString &date, const QString &from, const QString &where,
                  const QString &sign)
{
    const QString d = row + quoteIdentifier(date), k = row + quoteIdentifier(key);
    const QString number = QStringLiteral("typeof(%1) IN ('integer', 'real') AND %1 >= 0").arg(d);
    return QStringLiteral(
               "SELECT l.lvl AS lvl, CASE l.lvl WHEN %1 THEN r.d >> %6 WHEN %2 THEN r.d >> %7 WHEN %3 THEN r.d ELSE 0 END AS per,"
               " r.nul AS nul, r.k AS k, %8 AS n"
               " FROM (SELECT CASE WHEN %9 THEN CAST(%10 AS INTEGER) END AS d,"
               " CASE WHEN %10 IS NULL THEN %4 WHEN %9 THEN %1 ELSE %5 END AS c,"
               " %11 IS NULL AS nul, coalesce(%11, '') AS k%12) AS r"
               " JOIN (SELECT %1 AS lvl UNION ALL SELECT %2 UNION ALL SELECT %3 UNION ALL SELECT %4 UNION ALL SELECT %5) AS l"
               " ON CASE WHEN r.c = %1 THEN l.lvl <= %3 ELSE l.lvl = r.c END WHERE %13")
        .arg(ByCoarse)
        .arg(ByFine)
        .arg(ByDay)
        .arg(NoDate)
        .arg(OtherDate)
        .arg(kCoarseShift)
        .arg(kFineShift)
        .arg(sign, number, d, k, from, where);
}

QString upsert(const QString &counts, const QString &entries)
{
    return QStringLiteral("INSERT INTO %1 (lvl, per, nul, k, n) %2 ON CONFLICT (lvl, per, nul, k) DO UPDATE SET n = n + excluded.n;")
        .arg(counts, entries);
}

// The mark of the key of a counted row `row` ("NEW." or "OLD.") moved on: the next number.
QString markKey(const QString &marks, const QString &row, const QString &key, const QString &where)
{
    const QString k = row + quoteIdentifier(key);
    return QStringLiteral("INSERT INTO %1 (nul, k, seq) SELECT %2 IS NULL, coalesce(%2, ''), coalesce((SELECT max(seq) FROM %1), 0) + 1"
                          " WHERE %3 ON CONFLICT (nul, k) DO UPDATE SET seq = excluded.seq;")
        .arg(marks, k, where);
}

bool isWhole(const Database &db, const QString &table, const QString &name)
{
    const QString real = storedName(db, table);
    if (real.isEmpty())
        return false;
    const QString sql = countsTableOf(real, name);
    const QStringList triggers = triggerNames(sql);
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'trigger' AND tbl_name = ? AND name IN (?, ?, ?))"
                                    " OR (type = 'table' AND name = ?)"),
                     {real, triggers[0], triggers[1], triggers[2], sql})
               .toLong()
           == 4;
}

// The table of the keys' marks, given a mark for every key already counted, with the indexes that
// read the counts a key at a time and the keys written after a mark.
void makeKeyMarks(const Database &db, const QString &real, const QString &name, bool text)
{
    const QString marks = quoteIdentifier(keyMarksOf(real, name)), counts = quoteIdentifier(countsTableOf(real, name));
    db.execute(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(marks));
    db.execute(QStringLiteral("CREATE TABLE main.%1 (nul INTEGER NOT NULL, k %2 NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (nul, k))"
                              " WITHOUT ROWID")
                   .arg(marks, text ? QStringLiteral("TEXT COLLATE %1").arg(QLatin1String(kTextCollation)) : QString()));
    db.execute(QStringLiteral("INSERT INTO main.%1 (nul, k, seq) SELECT nul, k, 0 FROM %2 WHERE 1 ON CONFLICT (nul, k) DO NOTHING").arg(marks, counts));
    db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS main.%1 ON %2 (seq)").arg(quoteIdentifier(byMarkIndexOf(real, name)), marks));
    db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS main.%1 ON %2 (nul, k, lvl, per)").arg(quoteIdentifier(byKeyIndexOf(real, name)), counts));
}

// The triggers that keep the counts and the keys' marks in step with every insert, change and
// delete of the table's rows (made anew where they are there).
void makeTriggers(const Database &db, const QString &table, const QString &real, const CountIndexDef &def)
{
    const FieldInfo key = countedField(db, table, def.key);
    const FieldInfo date = countedField(db, table, def.dateField);
    const QString name = countsTableOf(real, def.name);
    const QString counts = quoteIdentifier(name), marks = quoteIdentifier(keyMarksOf(real, def.name)), on = quoteIdentifier(real);
    const QStringList triggers = triggerNames(name);
    for (const QString &trigger : triggers)
        db.execute(QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteIdentifier(trigger)));
    const auto change = [&](const QString &row, const QString &sign) {
        const QString holds = countedWhere(db, table, def, row);
        return upsert(counts, entriesOf(row, key.name, date.name, QString(), holds, sign)) + u' ' + markKey(marks, row, key.name, holds);
    };
    const QString add = change(QStringLiteral("NEW."), QStringLiteral("1"));
    const QString take = change(QStringLiteral("OLD."), QStringLiteral("-1"));
    QStringList watched{quoteIdentifier(key.name), quoteIdentifier(date.name)};
    for (const auto &[field, value] : def.where)
        watched << quoteIdentifier(countedField(db, table, field).name);
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER INSERT ON %2 BEGIN %3 END").arg(quoteIdentifier(triggers[0]), on, add));
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER UPDATE OF %2 ON %3 BEGIN %4 %5 END")
                   .arg(quoteIdentifier(triggers[1]), watched.join(QStringLiteral(", ")), on, take, add));
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER DELETE ON %2 BEGIN %3 END").arg(quoteIdentifier(triggers[2]), on, take));
}

} // namespace

bool countsql::keepsKeyMarks(const Database &db, const QString &table, const QString &name)
{
    // Its tables, indexes and triggers change only with the schema: looked up once while it stands.
    return *db.keptWithSchema<bool>(QStringLiteral("CountIndex.marks\n%1\n%2").arg(table.toLower(), name.toLower()), [&] {
        const QString real = storedName(db, table);
        if (real.isEmpty())
            return false;
        const QString marks = keyMarksOf(real, name);
        const QStringList triggers = triggerNames(countsTableOf(real, name));
        return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = ?1)"
                                        " OR (type = 'index' AND name IN (?2, ?3))"
                                        " OR (type = 'trigger' AND tbl_name = ?4 AND name IN (?5, ?6, ?7) AND instr(sql, ?1) > 0)"),
                         {marks, byKeyIndexOf(real, name), byMarkIndexOf(real, name), real, triggers[0], triggers[1], triggers[2]})
                   .toLong()
               == 6;
    });
}

void CountIndex::create(const Database &db, const QString &table, const CountIndexDef &def)
{
    Transaction tx(db);
    const QString real = tableNamed(db, table);
    const FieldInfo key = countedField(db, table, def.key);
    const FieldInfo date = countedField(db, table, def.dateField);
    if (date.type != FieldType::Date)
        throw DbError(err::TypeMismatch, QStringLiteral("Il campo '%1' non è adatto a un indice di conteggi.").arg(def.dateField));
    // Keys compare as the key field does.
    const bool text = key.type == FieldType::Text || key.type == FieldType::Memo;

    const QString name = countsTableOf(real, def.name);
    if (exists(db, real, def.name)) {
        // An index made before its keys had marks, or its counts a change mark, gets them, its
        // counts as they are.
        bool completed = false;
        if (!keepsKeyMarks(db, real, def.name)) {
            makeKeyMarks(db, real, def.name, text);
            makeTriggers(db, table, real, def);
            completed = true;
        }
        if (!ChangeMarks::watched(db, name)) {
            ChangeMarks::watch(db, name);
            completed = true;
        }
        if (!completed)
            throw DbError(err::IndexExists, QStringLiteral("L'indice '%1' esiste già.").arg(def.name));
        tx.commit();
        return;
    }
    // What is left of an index whose table was made anew no longer follows its rows.
    for (const QString &trigger : triggerNames(name))
        db.execute(QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteIdentifier(trigger)));
    db.execute(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(quoteIdentifier(name)));

    const QString counts = quoteIdentifier(name), on = quoteIdentifier(real);
    db.execute(QStringLiteral("CREATE TABLE main.%1 (lvl INTEGER NOT NULL, per INTEGER NOT NULL, nul INTEGER NOT NULL, k %2 NOT NULL,"
                              " n INTEGER NOT NULL, PRIMARY KEY (lvl, per, nul, k)) WITHOUT ROWID")
                   .arg(counts, text ? QStringLiteral("TEXT COLLATE %1").arg(QLatin1String(kTextCollation)) : QString()));
    db.execute(QStringLiteral("INSERT INTO main.%1 (lvl, per, nul, k, n) SELECT lvl, per, nul, k, count(*) FROM (%2)"
                              " WHERE 1 GROUP BY lvl, per, nul, k ON CONFLICT (lvl, per, nul, k) DO UPDATE SET n = n + excluded.n")
                   .arg(counts, entriesOf(QString(), key.name, date.name,
                                          QStringLiteral(" FROM main.%1 WHERE %2").arg(on, countedWhere(db, table, def, QString())),
                                          QStringLiteral("1"), QStringLiteral("1"))));
    makeKeyMarks(db, real, def.name, text);
    makeTriggers(db, table, real, def);
    ChangeMarks::watch(db, name);
    tx.commit();
}

QString CountIndex::countsTable(const Database &db, const QString &table, const QString &name)
{
    return countsTableOf(tableNamed(db, table), name);
}

bool CountIndex::exists(const Database &db, const QString &table, const QString &name)
{
    // Its table and triggers change only with the schema: looked up once while it stands.
    return *db.keptWithSchema<bool>(QStringLiteral("CountIndex\n%1\n%2").arg(table.toLower(), name.toLower()), [&] {
        return isWhole(db, table, name);
    });
}

} // namespace vm::db
