// Numbers of the fields numbered by the database: handed out at addNew, kept in memory while a
// transaction is under way and written back at its commit. A private work table's numbers are the
// connection's own: they follow the highest its rows hold and never reach the shared catalogue, so
// that a print writes nothing into the archive it reads.

#include "db/Connection.h"

#include <algorithm>

namespace vm::db {

namespace {

// Whether `table` names one of this connection's private work tables (Database::usePrivateWorkTable),
// which shadow the shared ones of the same name.
bool privateWorkTable(Connection &c, const QString &table)
{
    return !c.scalar(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table})
                .isNull();
}

std::int64_t nextAfterHighest(Connection &c, const QString &table, const QString &field)
{
    const Value highest = c.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(quoteIdentifier(field), quoteIdentifier(table)));
    return std::max<std::int64_t>(highest.toLong() + 1, 1);
}

} // namespace

QString Connection::counterKey(const QString &table, const QString &field) { return table.toLower() + u'\x1f' + field.toLower(); }

std::int64_t Connection::reserveNumber(const QString &table, const QString &field)
{
    return reserveNumber(counterKey(table, field), table, field);
}

std::int64_t Connection::reserveNumber(const QString &key, const QString &table, const QString &field)
{
    // The numbers handed out already: in a transaction, any table's; outside one, a private
    // table's only, which stay with the connection until its next transaction begins, so that rows
    // added one after another, in a write or not, never share a number.
    auto it = pendingCounters.find(key);
    if (it != pendingCounters.end())
        return (*it)++;
    if (privateWorkTable(*this, table)) {
        it = pendingCounters.insert(key, nextAfterHighest(*this, table, field));
        return (*it)++;
    }
    if (transactionDepth == 0) {
        begin();
        try {
            const std::int64_t n = reserveNumber(key, table, field);
            commit();
            return n;
        } catch (...) {
            rollback();
            throw;
        }
    }
    const std::int64_t stored = scalar(QStringLiteral("SELECT nextval FROM _vm_fields WHERE tbl = ? AND fld = ?"), {table, field}).toLong();
    it = pendingCounters.insert(key, std::max(stored, nextAfterHighest(*this, table, field)));
    return (*it)++;
}

void Connection::noteExplicitNumber(const QString &table, const QString &field, std::int64_t value)
{
    const QString key = counterKey(table, field);
    if (pendingCounters.contains(key)) {
        std::int64_t &next = pendingCounters[key];
        next = std::max(next, value + 1);
        return;
    }
    // A private table's numbers follow its rows, which hold this one now.
    if (privateWorkTable(*this, table))
        return;
    exec(QStringLiteral("UPDATE _vm_fields SET nextval = ? WHERE tbl = ? AND fld = ? AND nextval <= ?"), {value + 1, table, field, value});
}

void Connection::flushCounters()
{
    for (auto it = pendingCounters.cbegin(); it != pendingCounters.cend(); ++it) {
        const QStringList parts = it.key().split(u'\x1f');
        if (privateWorkTable(*this, parts[0]))
            continue;
        exec(QStringLiteral("UPDATE _vm_fields SET nextval = ? WHERE tbl = ? AND fld = ? AND nextval < ?"),
             {static_cast<long long>(it.value()), parts[0], parts[1], static_cast<long long>(it.value())});
    }
}

} // namespace vm::db
