// Numbers of the fields numbered by the database: handed out at addNew, kept in memory while a
// transaction is under way and written back at its commit.

#include "db/Connection.h"

namespace vm::db {

QString Connection::counterKey(const QString &table, const QString &field) { return table.toLower() + u'\x1f' + field.toLower(); }

std::int64_t Connection::reserveNumber(const QString &table, const QString &field)
{
    return reserveNumber(counterKey(table, field), table, field);
}

std::int64_t Connection::reserveNumber(const QString &key, const QString &table, const QString &field)
{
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
    auto it = pendingCounters.find(key);
    if (it == pendingCounters.end()) {
        const std::int64_t stored = scalar(QStringLiteral("SELECT nextval FROM _vm_fields WHERE tbl = ? AND fld = ?"), {table, field}).toLong();
        const std::int64_t highest =
            scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(quoteIdentifier(field), quoteIdentifier(table))).toLong();
        it = pendingCounters.insert(key, std::max<std::int64_t>({stored, highest + 1, 1}));
    }
    return (*it)++;
}

void Connection::noteExplicitNumber(const QString &table, const QString &field, std::int64_t value)
{
    const QString key = counterKey(table, field);
    if (transactionDepth > 0 && pendingCounters.contains(key)) {
        std::int64_t &next = pendingCounters[key];
        next = std::max(next, value + 1);
        return;
    }
    exec(QStringLiteral("UPDATE _vm_fields SET nextval = ? WHERE tbl = ? AND fld = ? AND nextval <= ?"), {value + 1, table, field, value});
}

void Connection::flushCounters()
{
    for (auto it = pendingCounters.cbegin(); it != pendingCounters.cend(); ++it) {
        const QStringList parts = it.key().split(u'\x1f');
        exec(QStringLiteral("UPDATE _vm_fields SET nextval = ? WHERE tbl = ? AND fld = ? AND nextval < ?"),
             {static_cast<long long>(it.value()), parts[0], parts[1], static_cast<long long>(it.value())});
    }
}

} // namespace vm::db
