#include "db/RecordsetData.h"

#include "db/TextBlocks.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace vm::db {

namespace {

const QString kRowidColumn = QStringLiteral("__vm_rowid__");

// "SELECT a, b FROM T ..." -> "SELECT _rowid_ AS __vm_rowid__, a, b FROM T ...", so that rows
// read from one table can be written back. Nothing for DISTINCT or grouped queries.
QString withRowid(const QString &sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*select\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notUpdatable(QStringLiteral("^\\s*select\\s+distinct\\b|\\bgroup\\s+by\\b|\\bunion\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const auto m = select.match(sql);
    if (!m.hasMatch() || notUpdatable.match(sql).hasMatch())
        return QString();
    return QStringLiteral("SELECT _rowid_ AS ") + kRowidColumn + QStringLiteral(", ") + sql.mid(m.capturedEnd());
}

} // namespace

int RecordsetData::column(const QString &name) const
{
    // Names are often allocated at regular distances: a multiplicative hash spreads them, and a
    // name whose place is taken tries the next few.
    constexpr std::size_t kProbes = 4;
    const std::size_t home = (std::uint64_t(reinterpret_cast<std::uintptr_t>(name.constData())) * 0x9E3779B97F4A7C15ull) >> (64 - kNameCacheBits);
    for (std::size_t i = 0; i < kProbes; ++i) {
        const NameSlot &slot = nameCache[(home + i) % nameCache.size()];
        if (slot.column >= 0 && slot.name.constData() == name.constData() && slot.name.size() == name.size() && !name.isEmpty())
            return slot.column;
    }
    int found;
    if (auto it = exactNames.constFind(name); it != exactNames.cend())
        found = *it;
    else
        found = lowerNames.value(name.toLower(), -1);
    if (found >= 0 && names[found] == name) {
        NameSlot *free = &nameCache[home];
        for (std::size_t i = 0; i < kProbes; ++i) {
            NameSlot &slot = nameCache[(home + i) % nameCache.size()];
            if (slot.column < 0) {
                free = &slot;
                break;
            }
        }
        *free = {name, found};
    }
    return found;
}

const TableInfo &RecordsetData::table()
{
    if (!updatable)
        throw DbError(err::ReadOnly, QStringLiteral("Impossibile aggiornare. Database o oggetto di sola lettura."));
    if (!tableInfo) {
        tableInfo = conn->tableInfo(baseTable);
        columnFields.assign(size_t(columns), nullptr);
        for (int c = 0; c < columns; ++c)
            columnFields[size_t(c)] = originNames[c].isEmpty() ? nullptr : tableInfo->field(originNames[c]);
        numberedFields.clear();
        counterKeys.clear();
        for (int f = 0; f < tableInfo->fields.size(); ++f) {
            if (tableInfo->fields[f].autoNumber) {
                numberedFields.push_back(f);
                counterKeys.append(Connection::counterKey(tableInfo->name, tableInfo->fields[f].name));
            }
        }
    }
    return *tableInfo;
}

void RecordsetData::requireCurrent() const
{
    if (!current())
        throw DbError(err::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
}

void RecordsetData::skipForward()
{
    while (position < rows && position >= 0 && deleted[size_t(position)])
        ++position;
}

void RecordsetData::skipBackward()
{
    while (position >= 0 && position < rows && deleted[size_t(position)])
        --position;
}

void RecordsetData::load(sqlite3_stmt *s, int first, bool withRowid)
{
    const int total = sqlite3_column_count(s);
    columns = total - first;
    names.clear();
    nameCache.fill({});
    originNames.clear();
    exactNames.clear();
    lowerNames.clear();
    std::vector<int> hints(size_t(std::max(columns, 0)));
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(s, c + first));
        names.append(name);
        const char *origin = sqlite3_column_origin_name(s, c + first);
        originNames.append(origin ? QString::fromUtf8(origin) : QString());
        if (!exactNames.contains(name))
            exactNames.insert(name, c);
        if (!lowerNames.contains(name.toLower()))
            lowerNames.insert(name.toLower(), c);
        hints[size_t(c)] = Connection::kindHint(sqlite3_column_decltype(s, c + first));
    }
    values.clear();
    rowids.clear();
    tableInfo.reset(); // the columns may have changed: found again on the next write
    columnFields.clear();
    TextBlocks texts;
    int rc;
    while ((rc = conn->step(s)) == SQLITE_ROW) {
        if (withRowid)
            rowids.push_back(sqlite3_column_int64(s, 0));
        for (int c = 0; c < columns; ++c)
            values.push_back(Connection::readValue(sqlite3_column_value(s, c + first), hints[size_t(c)], &texts));
    }
    if (rc != SQLITE_DONE)
        conn->fail(sqlite3_extended_errcode(conn->db));
    rows = columns > 0 ? int(values.size() / size_t(columns)) : 0;
    deleted.assign(size_t(rows), 0);
    deletedCount = 0;
    position = rows > 0 ? 0 : -1;
}

std::unique_ptr<RecordsetData> RecordsetData::query(const std::shared_ptr<Connection> &conn, const QString &sql,
                                                    const std::vector<Value> &params)
{
    auto d = std::make_unique<RecordsetData>();
    d->conn = conn;
    sqlite3_stmt *s = nullptr;
    const QString updatableSql = withRowid(sql);
    if (!updatableSql.isEmpty()) {
        try {
            s = conn->prepare(updatableSql);
        } catch (const DbError &) {
            s = nullptr; // a join or a compound query: read only
        }
    }
    if (s) {
        // Updatable when every column that is a field comes from the same single table.
        QString table;
        bool single = true;
        for (int c = 1; c < sqlite3_column_count(s) && single; ++c) {
            const char *t = sqlite3_column_table_name(s, c);
            if (!t)
                continue;
            const QString name = QString::fromUtf8(t);
            if (table.isEmpty())
                table = name;
            else if (name.compare(table, Qt::CaseInsensitive) != 0)
                single = false;
        }
        if (!single || table.isEmpty()) {
            conn->release(s);
            s = nullptr;
        } else {
            d->baseTable = table;
        }
    }
    const bool updatable = s != nullptr;
    if (!s)
        s = conn->prepare(sql);
    try {
        conn->bind(s, params);
        d->load(s, updatable ? 1 : 0, updatable);
    } catch (...) {
        conn->release(s);
        throw;
    }
    conn->release(s);
    d->updatable = updatable;
    return d;
}

void RecordsetData::loadTable(const QString &orderBy)
{
    sqlite3_stmt *s = conn->prepare(QStringLiteral("SELECT _rowid_ AS %1, * FROM %2 ORDER BY %3").arg(kRowidColumn, quoteIdentifier(baseTable), orderBy));
    try {
        load(s, 1, true);
    } catch (...) {
        conn->release(s);
        throw;
    }
    conn->release(s);
}

std::unique_ptr<RecordsetData> RecordsetData::table(const std::shared_ptr<Connection> &conn, const QString &table)
{
    auto d = std::make_unique<RecordsetData>();
    d->conn = conn;
    d->isTable = true;
    d->baseTable = conn->tableInfo(table)->name;
    d->updatable = true;
    d->loadTable(QStringLiteral("_rowid_"));
    return d;
}

} // namespace vm::db
