#include "db/CountIndex.h"

#include "db/ChangeMarks.h"
#include "db/IndexSql.h"
#include "db/SqlFunctions.h"

namespace vm::db {

// The counts are kept at three steps of days, for the rows whose date is a number from 0 on: by
// 512 days, by 32 days and by day. The rows before a day are those of the 512-day steps before
// it, then of the 32-day steps and the days up to it: a few entries a key. Rows without a date
// are kept apart (always before), and so are the rows whose date has no day the steps know (a
// text), which the reader counts itself.

namespace {

using indexsql::literal;
using indexsql::storedName;
using indexsql::triggerNames;

enum Level { ByCoarse = 0, ByFine = 1, ByDay = 2, NoDate = 3, OtherDate = 4 };
constexpr int kCoarseShift = 9; // 512 days
constexpr int kFineShift = 5;   // 32 days

QString countsTableOf(const QString &table, const QString &name) { return QStringLiteral("_vm_ci_%1_%2").arg(table, name); }

QString tableNamed(const Database &db, const QString &table)
{
    const QString name = storedName(db, table);
    if (name.isEmpty())
        throw DbError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));
    return name;
}

FieldInfo countedField(const Database &db, const QString &table, const QString &field)
{
    const std::optional<FieldInfo> info = db.field(table, field);
    if (!info)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(field));
    return *info;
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

} // namespace

void CountIndex::create(const Database &db, const QString &table, const CountIndexDef &def)
{
    Transaction tx(db);
    const QString real = tableNamed(db, table);
    const FieldInfo key = countedField(db, table, def.key);
    const FieldInfo date = countedField(db, table, def.dateField);
    if (date.type != FieldType::Date)
        throw DbError(err::TypeMismatch, QStringLiteral("Il campo '%1' non è adatto a un indice di conteggi.").arg(def.dateField));
    const auto holds = [&](const QString &row) {
        QStringList terms{QStringLiteral("1")};
        for (const auto &[field, value] : def.where)
            terms << row + quoteIdentifier(countedField(db, table, field).name) + QStringLiteral(" = ") + literal(field, value);
        return terms.join(QStringLiteral(" AND "));
    };

    const QString name = countsTableOf(real, def.name);
    if (exists(db, real, def.name)) {
        // An index made before its counts had a change mark gets one, its counts as they are.
        if (!ChangeMarks::watched(db, name)) {
            ChangeMarks::watch(db, name);
            tx.commit();
            return;
        }
        throw DbError(err::IndexExists, QStringLiteral("L'indice '%1' esiste già.").arg(def.name));
    }
    // What is left of an index whose table was made anew no longer follows its rows.
    for (const QString &trigger : triggerNames(name))
        db.execute(QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteIdentifier(trigger)));
    db.execute(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(quoteIdentifier(name)));

    // Keys compare as the key field does.
    const bool text = key.type == FieldType::Text || key.type == FieldType::Memo;
    const QString counts = quoteIdentifier(name), on = quoteIdentifier(real);
    db.execute(QStringLiteral("CREATE TABLE main.%1 (lvl INTEGER NOT NULL, per INTEGER NOT NULL, nul INTEGER NOT NULL, k %2 NOT NULL,"
                              " n INTEGER NOT NULL, PRIMARY KEY (lvl, per, nul, k)) WITHOUT ROWID")
                   .arg(counts, text ? QStringLiteral("TEXT COLLATE %1").arg(QLatin1String(kTextCollation)) : QString()));
    db.execute(QStringLiteral("INSERT INTO main.%1 (lvl, per, nul, k, n) SELECT lvl, per, nul, k, count(*) FROM (%2)"
                              " WHERE 1 GROUP BY lvl, per, nul, k ON CONFLICT (lvl, per, nul, k) DO UPDATE SET n = n + excluded.n")
                   .arg(counts, entriesOf(QString(), key.name, date.name, QStringLiteral(" FROM main.%1 WHERE %2").arg(on, holds(QString())),
                                          QStringLiteral("1"), QStringLiteral("1"))));
    const QStringList triggers = triggerNames(name);
    const QString add = upsert(counts, entriesOf(QStringLiteral("NEW."), key.name, date.name, QString(), holds(QStringLiteral("NEW.")),
                                                 QStringLiteral("1")));
    const QString take = upsert(counts, entriesOf(QStringLiteral("OLD."), key.name, date.name, QString(), holds(QStringLiteral("OLD.")),
                                                  QStringLiteral("-1")));
    QStringList watched{quoteIdentifier(key.name), quoteIdentifier(date.name)};
    for (const auto &[field, value] : def.where)
        watched << quoteIdentifier(countedField(db, table, field).name);
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER INSERT ON %2 BEGIN %3 END").arg(quoteIdentifier(triggers[0]), on, add));
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER UPDATE OF %2 ON %3 BEGIN %4 %5 END")
                   .arg(quoteIdentifier(triggers[1]), watched.join(QStringLiteral(", ")), on, take, add));
    db.execute(QStringLiteral("CREATE TRIGGER main.%1 AFTER DELETE ON %2 BEGIN %3 END").arg(quoteIdentifier(triggers[2]), on, take));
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

std::optional<std::vector<CountIndex::Counts>> CountIndex::before(const Database &db, const QString &table, const QString &name,
                                                                 std::int64_t day)
{
    if (!exists(db, table, name))
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(name));
    if (day < 0)
        return std::nullopt;
    const std::int64_t coarse = day >> kCoarseShift, fine = day >> kFineShift;
    const QString counts = quoteIdentifier(countsTableOf(tableNamed(db, table), name));
    std::vector<Counts> out;
    for (Recordset rs = db.openRecordset(
             QStringLiteral("SELECT nul, k, sum(CASE WHEN lvl IN (%1, %4, %5) THEN n ELSE 0 END),"
                            " sum(CASE WHEN lvl = %1 AND per >= ?1 OR lvl = %5 THEN 0 ELSE n END), sum(CASE WHEN lvl = %5 THEN n ELSE 0 END)"
                            " FROM %6 WHERE lvl = %1 OR (lvl = %2 AND per >= ?2 AND per < ?3) OR (lvl = %3 AND per >= ?4 AND per < ?5)"
                            " OR lvl >= %4 GROUP BY nul, k ORDER BY nul DESC, k")
                 .arg(ByCoarse)
                 .arg(ByFine)
                 .arg(ByDay)
                 .arg(NoDate)
                 .arg(OtherDate)
                 .arg(counts),
             {static_cast<long long>(coarse), static_cast<long long>(coarse << (kCoarseShift - kFineShift)),
              static_cast<long long>(fine), static_cast<long long>(fine << kFineShift), static_cast<long long>(day)});
         !rs.eof(); rs.moveNext()) {
        if (rs.value(4).toLong() != 0)
            return std::nullopt;
        out.push_back({rs.value(0).toLong() != 0 ? Value() : rs.value(1), rs.value(2).toLong(), rs.value(3).toLong()});
    }
    return out;
}

} // namespace vm::db
