// The change marks of tables, and what the layers above keep while the marks of the tables they
// read stand.

#include "db/ChangeMarks.h"

#include "db/Connection.h"
#include "db/IndexSql.h"

namespace vm::db {

namespace {

using indexsql::storedName;

constexpr qsizetype kKeptMarked = 64;

const QString kMarks = QStringLiteral("_vm_marks");

QString markTriggers(const QString &table) { return QStringLiteral("_vm_mk_") + table; }

bool isWhole(const Database &db, const QString &table)
{
    const QString real = storedName(db, table);
    if (real.isEmpty())
        return false;
    const QStringList triggers = indexsql::triggerNames(markTriggers(real));
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'trigger' AND tbl_name = ? AND name IN (?, ?, ?))"
                                    " OR (type = 'table' AND name = ?)"),
                     {real, triggers[0], triggers[1], triggers[2], kMarks})
               .toLong()
           == 4;
}

} // namespace

void ChangeMarks::watch(const Database &db, const QString &table)
{
    if (watched(db, table))
        return;
    Transaction tx(db);
    const QString real = storedName(db, table);
    if (real.isEmpty())
        throw DbError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (tbl TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, n INTEGER NOT NULL)"
                              " WITHOUT ROWID")
                   .arg(kMarks));
    // A table made anew, or written while it had no triggers, may hold other rows than those a
    // mark it had stood for: its mark moves on.
    db.execute(QStringLiteral("INSERT INTO main.%1 (tbl, n) VALUES (?, 0) ON CONFLICT (tbl) DO UPDATE SET n = n + 1").arg(kMarks), {real});
    // One more for every row written: a statement that writes many rows moves the mark as often.
    const QString mark = QStringLiteral("UPDATE %1 SET n = n + 1 WHERE tbl = %2;").arg(kMarks, indexsql::literal(table, real));
    const QStringList triggers = indexsql::triggerNames(markTriggers(real));
    const char *const events[] = {"INSERT", "UPDATE", "DELETE"};
    for (int i = 0; i < 3; ++i)
        db.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS main.%1 AFTER %2 ON %3 BEGIN %4 END")
                       .arg(quoteIdentifier(triggers[i]), QLatin1String(events[i]), quoteIdentifier(real), mark));
    tx.commit();
}

bool ChangeMarks::watched(const Database &db, const QString &table)
{
    // Its table and triggers change only with the schema: looked up once while it stands.
    return *db.keptWithSchema<bool>(QStringLiteral("ChangeMarks\n%1").arg(table.toLower()), [&] { return isWhole(db, table); });
}

std::optional<std::vector<std::int64_t>> ChangeMarks::read(const Database &db, const QStringList &tables)
{
    std::vector<std::int64_t> marks;
    marks.reserve(std::size_t(tables.size()));
    for (const QString &table : tables) {
        if (!watched(db, table))
            return std::nullopt;
        const Value n = db.scalar(QStringLiteral("SELECT n FROM _vm_marks WHERE tbl = ?"), {table});
        if (n.isNull())
            return std::nullopt;
        marks.push_back(n.toLong());
    }
    return marks;
}

std::shared_ptr<const void> Database::markedData(const QString &name, const QStringList &tables,
                                                 const std::function<std::shared_ptr<const void>()> &build) const
{
    Connection &c = conn();
    if (c.transactionDepth > 0)
        return build();
    // Nothing written anywhere since the marks were found as they were: nothing to read.
    const Connection::DataStamp stamp = c.dataStamp();
    const auto found = c.markedData.find(name);
    if (found != c.markedData.end() && found->stamp == stamp && found->tables == tables)
        return found->data;
    // The marks are read before the rows: a change made while they are read is a change after it.
    const std::optional<std::vector<std::int64_t>> marks = ChangeMarks::read(*this, tables);
    if (!marks)
        return keptData(name, build);
    if (found != c.markedData.end() && found->tables == tables && found->marks == *marks) {
        found->stamp = stamp;
        return found->data;
    }
    std::shared_ptr<const void> data = build();
    if (c.markedData.size() >= kKeptMarked)
        c.markedData.clear();
    c.markedData.insert(name, {stamp, data, tables, *marks});
    return data;
}

} // namespace vm::db
