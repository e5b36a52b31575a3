// The distinct values of a field, read through an index by a skip-scan: from each value the index
// is entered again past it, so the cost follows the values, not the rows that hold them. The lists
// are kept by the connection and given again while the archive has not changed, as is whatever
// else the layers above work out from the rows and keep (Database::kept).

#include "db/Database.h"

#include "db/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace vm::db {

namespace {

constexpr std::size_t kKeptLists = 64;

bool sameRequest(const DistinctValues &a, const DistinctValues &b)
{
    return a.descending == b.descending && a.limit == b.limit && a.from == b.from && a.equal == b.equal
           && a.table.compare(b.table, Qt::CaseInsensitive) == 0 && a.field.compare(b.field, Qt::CaseInsensitive) == 0;
}

// Whether an index begins with the fields held equal, in any order, and then the field.
bool indexServes(const IndexDef &index, const QString &field, const std::vector<std::pair<QString, Value>> &equal)
{
    const QStringList fields = index.fieldList();
    if (fields.size() <= qsizetype(equal.size()))
        return false;
    for (qsizetype i = 0; i < qsizetype(equal.size()); ++i) {
        const bool held = std::any_of(equal.begin(), equal.end(),
                                      [&](const auto &e) { return e.first.compare(fields[i], Qt::CaseInsensitive) == 0; });
        if (!held)
            return false;
    }
    return fields[qsizetype(equal.size())].compare(field, Qt::CaseInsensitive) == 0;
}

} // namespace

Connection::DataStamp Connection::dataStamp()
{
    // Inside a write of ours the version read first serves the whole write.
    const bool writing = transactionDepth > 0 && !sqlite3_get_autocommit(db);
    std::int64_t version = writing ? writeDataVersion : -1;
    if (version < 0) {
        version = scalar(QStringLiteral("PRAGMA data_version")).toLong();
        if (writing)
            writeDataVersion = version;
    }
    return {serial, version, sqlite3_total_changes64(db), forgotten};
}

std::uint64_t Connection::nextSerial()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Connection::watchRollbacks()
{
    // Every end of a transaction that takes its writes back, whoever asks it: a ROLLBACK, the
    // engine's own after a failure, a commit that fails.
    sqlite3_rollback_hook(
        db,
        [](void *p) {
            auto *c = static_cast<Connection *>(p);
            ++c->forgotten;
            c->writeDataVersion = -1; // the write is over
        },
        this);
}

std::vector<Value> Database::distinctValues(const DistinctValues &request) const
{
    Connection &c = conn();
    const auto info = c.tableInfo(request.table);
    const auto column = [&](const QString &name) {
        const FieldInfo *f = info->field(name);
        if (!f)
            throw makeError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(name));
        return quoteIdentifier(f->name);
    };
    const QString field = column(request.field);

    // Inside a transaction the rows may still be taken back: nothing is kept or given from the
    // kept lists there.
    const bool keep = c.transactionDepth == 0;
    Connection::DataStamp stamp;
    if (keep) {
        stamp = c.dataStamp();
        for (const auto &kept : c.distinctLists)
            if (kept.stamp == stamp && sameRequest(kept.request, request))
                return kept.values;
    }

    QString where;
    Params equalParams;
    for (const auto &[name, value] : request.equal) {
        where += column(name) + QStringLiteral(" = ? AND ");
        equalParams.push_back(value);
    }
    const bool indexed = std::any_of(info->indexes.begin(), info->indexes.end(),
                                     [&](const IndexDef &i) { return indexServes(i, request.field, request.equal); });
    const QString table = quoteIdentifier(info->name);
    const QString first = request.descending ? QStringLiteral("max") : QStringLiteral("min");
    const QString past = request.descending ? QStringLiteral(" < ") : QStringLiteral(" > ");
    const QString from = request.descending ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?");
    Params params = equalParams;
    QString sql;
    if (indexed) {
        // One entry into the index for each value, past the one before.
        sql = QStringLiteral("WITH RECURSIVE d(v) AS (SELECT %1(%2) FROM %3 WHERE %4%5 UNION ALL SELECT (SELECT %1(%2) FROM %3"
                             " WHERE %4%2%6d.v) FROM d WHERE d.v IS NOT NULL%7) SELECT v FROM d WHERE v IS NOT NULL")
                  .arg(first, field, table, where, request.from.isNull() ? QStringLiteral("1 = 1") : field + from, past,
                       request.limit > 0 ? QStringLiteral(" LIMIT %1").arg(request.limit) : QString());
        if (!request.from.isNull())
            params.push_back(request.from);
        params.insert(params.end(), equalParams.begin(), equalParams.end());
    } else {
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%1 IS NOT NULL%4 GROUP BY %1 ORDER BY %1%5%6")
                  .arg(field, table, where, request.from.isNull() ? QString() : QStringLiteral(" AND ") + field + from,
                       request.descending ? QStringLiteral(" DESC") : QString(),
                       request.limit > 0 ? QStringLiteral(" LIMIT %1").arg(request.limit) : QString());
        if (!request.from.isNull())
            params.push_back(request.from);
    }

    // Read as the field reads, whatever the query made of its type.
    const FieldType type = info->field(request.field)->type;
    const int hint = Connection::kindHint(type == FieldType::Date ? "DATETIME" : type == FieldType::Boolean ? "BOOLEAN" : nullptr);
    std::vector<Value> values;
    sqlite3_stmt *s = c.prepare(sql);
    try {
        c.bind(s, params);
        int rc;
        while ((rc = c.step(s)) == SQLITE_ROW)
            values.push_back(Connection::readColumn(s, 0, hint));
        if (rc != SQLITE_DONE)
            c.fail(sqlite3_extended_errcode(c.db));
    } catch (...) {
        c.release(s);
        throw;
    }
    c.release(s);
    if (keep) {
        if (c.distinctLists.size() >= kKeptLists)
            c.distinctLists.clear();
        c.distinctLists.push_back({request, stamp, values});
    }
    return values;
}

std::shared_ptr<const void> Database::keptData(const QString &name, const std::function<std::shared_ptr<const void>()> &build) const
{
    Connection &c = conn();
    if (c.transactionDepth > 0)
        return build();
    // The stamp is read before the rows: a change made while they are read is a change after it.
    const Connection::DataStamp stamp = c.dataStamp();
    const auto found = c.keptData.constFind(name);
    if (found != c.keptData.constEnd() && found->stamp == stamp)
        return found->data;
    std::shared_ptr<const void> data = build();
    if (c.keptData.size() >= qsizetype(kKeptLists))
        c.keptData.clear();
    c.keptData.insert(name, {stamp, data, {}, {}});
    return data;
}

std::shared_ptr<const void> Database::schemaKeptData(const QString &name,
                                                     const std::function<std::shared_ptr<const void>()> &build) const
{
    Connection &c = conn();
    c.checkSchema();
    if (const auto found = c.schemaKept.constFind(name); found != c.schemaKept.constEnd())
        return *found;
    const int cookie = c.schemaCookie;
    std::shared_ptr<const void> data = build();
    c.checkSchema(); // what was built while the schema changed is not kept
    if (c.schemaCookie == cookie)
        c.schemaKept.insert(name, data);
    return data;
}

QStringList Database::distinctTexts(const DistinctValues &request) const
{
    QStringList texts;
    for (const Value &v : distinctValues(request))
        texts << v.toString();
    return texts;
}

} // namespace vm::db
