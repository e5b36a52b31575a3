/*
 * Runs queries and stores their rows for recordsets, row blocks and plain lists of integers. The
 * three kinds of query share one path: a read transaction is opened, the statement is found or
 * made together with a description of its columns, and then each row is read. When a single table
 * supplies the columns, the statement gains a leading rowid, so data starts at column 1 and rows
 * can be written back. Values live in raw blocks of memory and are constructed there as rows
 * arrive. Field information about the table is looked up when first needed for writing and dropped
 * at each load.
 */
#include "db/RecordsetData.h"

#include "db/TextBlocks.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace vm::db {

namespace {

const QString kRowidColumn = QStringLiteral("__vm_rowid__");
constexpr qsizetype kKeptShapes = 512;

// "SELECT a, b FROM T ..." -> "SELECT _rowid_ AS __vm_rowid__, a, b FROM T ...", so that rows
// read from one table can be written back. Nothing for DISTINCT or grouped queries.
QString withRowid(const QString &sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*select\\s+"), QRegularExpression::CaseInsensitiveOption);
    // These words are looked for anywhere in the text, nested queries included, so a query that
    // has them in a subquery is read only as well.
    static const QRegularExpression notUpdatable(QStringLiteral("^\\s*select\\s+distinct\\b|\\bgroup\\s+by\\b|\\bunion\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const auto m = select.match(sql);
    if (!m.hasMatch() || notUpdatable.match(sql).hasMatch())
        return QString();
    return QStringLiteral("SELECT _rowid_ AS ") + kRowidColumn + QStringLiteral(", ") + sql.mid(m.capturedEnd());
}

// The values of the statement's row from column `first` on, made in the places of `row`, each
// read as its column's hint says (Connection::readValue); a failure leaves the places not read NULL.
// A NULL, a text and a number of a column without a hint, most of a row, are made here at once.
void readRow(Value *row, sqlite3_stmt *s, int first, const std::vector<int> &hints, TextBlocks &texts)
{
    const std::size_t columns = hints.size();
    std::size_t c = 0;
    try {
        for (; c < columns; ++c) {
            // The memory is raw, fresh from appendUnmade, so each value is constructed in it; an
            // assignment would treat the bytes there as a living Value.
            void *place = row + c;
            sqlite3_value *v = sqlite3_column_value(s, int(c) + first);
            switch (sqlite3_value_type(v)) {
            case SQLITE_NULL: ::new (place) Value(); continue;
            case SQLITE_TEXT: {
                // The text is asked for before its length, so that sqlite3_value_bytes counts the
                // bytes of the UTF-8 form.
                const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
                ::new (place) Value(texts.add(text, sqlite3_value_bytes(v)));
                continue;
            }
            case SQLITE_INTEGER:
                // Here continue goes to the next column, while break leaves the switch for
                // readValue below, which takes the hint into account.
                if (hints[c] == 0) {
                    ::new (place) Value(static_cast<long long>(sqlite3_value_int64(v)));
                    continue;
                }
                break;
            case SQLITE_FLOAT:
                if (hints[c] == 0) {
                    ::new (place) Value(sqlite3_value_double(v));
                    continue;
                }
                break;
            default: break;
            }
            ::new (place) Value(Connection::readValue(v, hints[c], &texts));
        }
    } catch (...) {
        // appendUnmade has already counted this row, and RowValues::clear ends the values of all
        // counted rows, so none may stay unmade. If column 2 of 5 fails, places 2, 3 and 4 are
        // made here.
        std::uninitialized_value_construct_n(row + c, columns - c);
        throw;
    }
}

// A read run outside any transaction: the check of the schema, the statement's preparing and its
// rows in one read transaction of the archive, taken and left once, as the statement alone would
// take it. A statement that writes is run as it stands, in a transaction of its own.
class OneRead
{
public:
    // A transaction already open, by any of these three signs, is used as it is and left for its
    // owner to end.
    explicit OneRead(Connection &conn)
        : m_conn(conn), m_began(conn.transactionDepth == 0 && !conn.readSnapshot && sqlite3_get_autocommit(conn.db))
    {
        if (m_began)
            conn.exec(QStringLiteral("BEGIN DEFERRED"));
    }
    ~OneRead() { end(); }
    OneRead(const OneRead &) = delete;
    OneRead &operator=(const OneRead &) = delete;

    // Before `statement` runs: one that writes runs outside the read.
    void running(sqlite3_stmt *statement)
    {
        if (!sqlite3_stmt_readonly(statement))
            end();
    }

private:
    void end()
    {
        if (!m_began)
            return;
        // Lowered first, so that the destructor finds nothing to do after running has ended the
        // read.
        m_began = false;
        // Once the transaction is over another connection may change the schema, so what was known
        // of it no longer holds.
        m_conn.schemaSure = false;
        // Asked again because SQLite may itself have rolled the transaction back after an error,
        // and a COMMIT without one would fail.
        if (m_conn.transactionDepth == 0 && !m_conn.readSnapshot && !sqlite3_get_autocommit(m_conn.db))
            sqlite3_exec(m_conn.db, "COMMIT", nullptr, nullptr, nullptr);
    }

    Connection &m_conn;
    bool m_began;
};

} // namespace

RowValues &RowValues::operator=(RowValues &&other) noexcept
{
    if (this != &other) {
        // Must come before the fields are overwritten: clear works out its own blocks from the old
        // column count and mask.
        clear();
        m_blocks = std::exchange(other.m_blocks, {});
        m_columns = other.m_columns;
        m_shift = other.m_shift;
        m_mask = other.m_mask;
        m_rows = std::exchange(other.m_rows, 0);
    }
    return *this;
}

void RowValues::clear() noexcept
{
    // The last block may be partly filled. With 3 columns and 256 rows to a block, 300 rows make
    // 900 values: 768 are ended in the first block and 132 in the second. Without columns nothing
    // was made and the blocks are just freed.
    const std::size_t made = std::size_t(m_rows) * m_columns;
    const std::size_t perBlock = (m_mask + 1) * m_columns;
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        const std::size_t first = b * perBlock;
        if (first < made)
            Value::endAll(m_blocks[b], m_blocks[b] + std::min(perBlock, made - first));
        ::operator delete(static_cast<void *>(m_blocks[b]));
    }
    m_blocks.clear();
    m_rows = 0;
}

void RowValues::reset(int columns)
{
    // The old rows are ended while the column count they were laid out with still stands.
    clear();
    m_columns = std::size_t(std::max(columns, 0));
    // Blocks of about a thousand values, a whole number of rows each.
    m_shift = 0;
    // The row count of a block doubles while the block stays within 1024 values, up to 1024 rows:
    // 3 columns give a shift of 8, or 256 rows, and more than 512 columns give one row to a block.
    while (m_shift < 10 && (std::size_t(2) << m_shift) * std::max<std::size_t>(m_columns, 1) <= 1024)
        ++m_shift;
    m_mask = (std::size_t(1) << m_shift) - 1;
}

// Returns room for one row without values in it. The row is counted at once, so the caller must
// construct a value in each place, even when reading fails. Blocks do not move as others are
// added, so pointers to earlier rows stay good.
Value *RowValues::appendUnmade()
{
    const std::size_t r = std::size_t(m_rows);
    if ((r >> m_shift) == m_blocks.size()) {
        // Room for the pointer is made before the block is allocated, so push_back cannot throw
        // and lose the new block.
        if (m_blocks.size() == m_blocks.capacity())
            m_blocks.reserve(std::max<std::size_t>(8, m_blocks.size() * 2));
        m_blocks.push_back(static_cast<Value *>(::operator new(std::max<std::size_t>((m_mask + 1) * m_columns, 1) * sizeof(Value))));
    }
    ++m_rows;
    return row(int(r));
}

Value *RowValues::append()
{
    Value *made = appendUnmade();
    std::uninitialized_value_construct_n(made, m_columns);
    return made;
}

int RecordsetData::columnLookedUp(const QString &name) const
{
    // A name whose place is taken tries the next few.
    constexpr std::size_t kProbes = 4;
    const std::size_t home = homeSlot(name);
    for (std::size_t i = 0; i < kProbes; ++i) {
        const NameSlot &slot = nameCache[(home + i) % nameCache.size()];
        // The same address and length mean the same text, so a hit compares no characters.
        if (slot.column >= 0 && slot.name.constData() == name.constData() && slot.name.size() == name.size() && !name.isEmpty())
            return slot.column;
    }
    int found;
    // The exact spelling wins over a match without case. With columns "Id" and "ID" each is found
    // by its own name, and "id" gives the first of them.
    if (auto it = exactNames.constFind(name); it != exactNames.cend())
        found = *it;
    else
        found = lowerNames.value(name.toLower(), -1);
    if (found >= 0 && names[found] == name) {
        // If the slots tried are all taken, the name replaces the one in its home slot.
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

int RecordsetData::columnToSetLookedUp(const QString &name)
{
    constexpr std::size_t kRemembered = 256;
    const int c = column(name);
    if (c < 0 || name.isEmpty())
        return c;
    // setCount is the next place in the remembered order: a different name there replaces the old
    // entry, and the list grows by one at its end. Once 256 entries are used, further names are
    // looked up without being remembered.
    if (setCount < setOrder.size())
        setOrder[setCount] = {name, c};
    else if (setOrder.size() < kRemembered)
        setOrder.push_back({name, c});
    else
        return c;
    ++setCount;
    return c;
}

const TableInfo &RecordsetData::tableFound()
{
    if (!updatable)
        throw DbError(err::ReadOnly, QStringLiteral("Impossibile aggiornare. Database o oggetto di sola lettura."));
    if (!tableInfo) {
        tableInfo = conn->tableInfo(baseTable);
        columnFields.assign(size_t(columns), nullptr);
        // A column without an origin, such as an expression, gets no field, and setValue then
        // refuses it as read only.
        for (int c = 0; c < columns; ++c)
            columnFields[size_t(c)] = originNames[c].isEmpty() ? nullptr : tableInfo->field(originNames[c]);
        numberedFields.clear();
        counterKeys.clear();
        // numberedFields and counterKeys grow together, since addNew reads both with the same
        // index.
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
    // Stops at rows when no live row follows; a position of -1 is left alone.
    while (position < rows && position >= 0 && deleted[size_t(position)])
        ++position;
}

void RecordsetData::skipBackward()
{
    // Ends at -1 when no live row comes before; a position past the end is left alone.
    while (position >= 0 && position < rows && deleted[size_t(position)])
        --position;
}

Connection::QueryShape RecordsetData::describe(sqlite3_stmt *s, int first)
{
    Connection::QueryShape shape;
    const int columns = std::max(sqlite3_column_count(s) - first, 0);
    shape.hints.resize(size_t(columns));
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(s, c + first));
        shape.names.append(name);
        const char *origin = sqlite3_column_origin_name(s, c + first);
        shape.originNames.append(origin ? QString::fromUtf8(origin) : QString());
        // When two columns are both called id, a lookup by name gives the first, and the second is
        // read by its index.
        if (!shape.exactNames.contains(name))
            shape.exactNames.insert(name, c);
        if (!shape.lowerNames.contains(name.toLower()))
            shape.lowerNames.insert(name.toLower(), c);
        shape.hints[size_t(c)] = Connection::kindHint(sqlite3_column_decltype(s, c + first));
    }
    return shape;
}

void RecordsetData::load(sqlite3_stmt *s, int first, bool withRowid, const Connection::QueryShape &shape)
{
    columns = int(shape.names.size());
    names = shape.names;
    // Remembered names point to columns of the previous result, which may stand elsewhere in this
    // one.
    nameCache.fill({});
    setOrder.clear();
    setCount = 0;
    originNames = shape.originNames;
    exactNames = shape.exactNames;
    lowerNames = shape.lowerNames;
    const std::vector<int> &hints = shape.hints;
    values.reset(columns);
    rowids.clear();
    tableInfo.reset(); // the columns may have changed: found again on the next write
    columnFields.clear();
    TextBlocks texts;
    int rc;
    while ((rc = conn->step(s)) == SQLITE_ROW) {
        if (withRowid)
            rowids.push_back(sqlite3_column_int64(s, 0));
        if (columns <= 0)
            continue;
        readRow(values.appendUnmade(), s, first, hints, texts);
    }
    if (rc != SQLITE_DONE)
        conn->fail(sqlite3_extended_errcode(conn->db));
    rows = values.rows();
    deleted.assign(size_t(rows), 0);
    deletedCount = 0;
    position = rows > 0 ? 0 : -1;
}

RecordsetData::Prepared RecordsetData::prepared(Connection &conn, const QString &sql)
{
    sqlite3_stmt *s = nullptr;
    // A query run before is run as it was then, while the schema stands.
    conn.checkSchema();
    // The key is the text as the caller wrote it, so a repeated query skips both the rewriting and
    // the check of its tables.
    std::shared_ptr<const Connection::QueryShape> shape = conn.shapes.value(sql);
    // Braces evaluate from left to right: the statement is prepared from shape before shape is
    // moved away.
    if (shape)
        return {conn.prepare(shape->sql, shape->statement), std::move(shape)};
    QString table;
    const QString updatableSql = withRowid(sql);
    if (!updatableSql.isEmpty()) {
        try {
            s = conn.prepare(updatableSql);
        } catch (const DbError &) {
            s = nullptr; // a join or a compound query: read only
        }
    }
    if (s) {
        // Updatable when every column that is a field comes from the same single table.
        bool single = true;
        // Column 0 is the added rowid. A column without a table, such as a computed one, does not
        // count against the query.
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
        // For "SELECT count(*) FROM T" no column names a table, so the query is prepared again
        // below without the rowid and is read only.
        if (!single || table.isEmpty()) {
            conn.release(s);
            s = nullptr;
            table.clear();
        }
    }
    const bool updatable = s != nullptr;
    if (!s)
        s = conn.prepare(sql);
    auto made = std::make_shared<Connection::QueryShape>(describe(s, updatable ? 1 : 0));
    made->sql = updatable ? updatableSql : sql;
    made->baseTable = table;
    made->statement = {conn.kept.contains(s) ? s : nullptr, conn.statementsGeneration};
    // A full map is emptied whole. Shapes handed out earlier live on through their shared
    // pointers.
    if (conn.shapes.size() >= kKeptShapes)
        conn.shapes.clear();
    conn.shapes.insert(sql, made);
    return {s, std::move(made)};
}

std::unique_ptr<RecordsetData> RecordsetData::query(const std::shared_ptr<Connection> &conn, const QString &sql,
                                                    const std::vector<Value> &params)
{
    auto d = std::make_unique<RecordsetData>();
    d->conn = conn;
    OneRead read(*conn);
    const auto [s, shape] = prepared(*conn, sql);
    read.running(s);
    // A base table in the shape means that the statement begins with the rowid, which load stores
    // apart from the values.
    const bool updatable = !shape->baseTable.isEmpty();
    d->baseTable = shape->baseTable;
    try {
        conn->bind(s, params);
        d->load(s, updatable ? 1 : 0, updatable, *shape);
    } catch (...) {
        conn->release(s);
        throw;
    }
    conn->release(s);
    d->updatable = updatable;
    return d;
}

// Reads as query does, but builds no rowids, deletion marks or current record, for callers that
// want just the values.
RowBlock RecordsetData::block(Connection &conn, const QString &sql, const std::vector<Value> &params)
{
    OneRead read(conn);
    const auto [s, shape] = prepared(conn, sql);
    read.running(s);
    const int first = shape->baseTable.isEmpty() ? 0 : 1; // the rowid read for writing back is not kept
    RowBlock block;
    block.names = shape->names;
    const int columns = int(shape->names.size());
    block.values.reset(columns);
    const std::vector<int> &hints = shape->hints;
    TextBlocks texts;
    conn.eachRow(s, params, [&](sqlite3_stmt *) {
        if (columns <= 0)
            return;
        readRow(block.values.appendUnmade(), s, first, hints, texts);
    });
    return block;
}

std::vector<std::int64_t> RecordsetData::integers(Connection &conn, const QString &sql, const std::vector<Value> &params)
{
    OneRead read(conn);
    const auto [s, shape] = prepared(conn, sql);
    read.running(s);
    const int first = shape->baseTable.isEmpty() ? 0 : 1;
    const int columns = int(shape->names.size());
    std::vector<std::int64_t> numbers;
    conn.eachRow(s, params, [&](sqlite3_stmt *) {
        // The numbers of all rows go into one flat list: three rows of two columns give six, row
        // after row. SQLite reads a NULL as 0 here.
        for (int c = 0; c < columns; ++c)
            numbers.push_back(sqlite3_column_int64(s, first + c));
    });
    return numbers;
}

void RecordsetData::loadTable(const QString &orderBy)
{
    // orderBy enters the SQL as it stands, so the caller quotes the field names in it, as setIndex
    // does.
    sqlite3_stmt *s = conn->prepare(QStringLiteral("SELECT _rowid_ AS %1, * FROM %2 ORDER BY %3").arg(kRowidColumn, quoteIdentifier(baseTable), orderBy));
    try {
        load(s, 1, true, describe(s, 1));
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
    // No check of the columns is needed: loadTable reads this one table with its rowid.
    d->updatable = true;
    d->loadTable(QStringLiteral("_rowid_"));
    return d;
}

} // namespace vm::db
