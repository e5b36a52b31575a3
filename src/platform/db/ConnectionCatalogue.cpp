// The layer's catalogue of a table as a connection reads and caches it.

#include "db/Connection.h"

#include <sqlite3.h>

namespace vm::db {

namespace {

QString textOf(sqlite3_stmt *s, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)), sqlite3_column_bytes(s, column));
}

// Reads every row of a catalogue query. A failure of the engine on any row (a lock held by
// another workstation at that moment) is thrown with its own number: a table description read
// in part would number no row and know no field rules for as long as it stayed cached.
template <typename F>
void catalogueRows(Connection &conn, const QString &sql, const std::vector<Value> &params, F &&row)
{
    conn.eachRow(conn.prepare(sql), params, row);
}

} // namespace

void Connection::eachRow(sqlite3_stmt *s, const std::vector<Value> &params, const std::function<void(sqlite3_stmt *)> &row)
{
    try {
        bind(s, params);
        int rc;
        while ((rc = step(s)) == SQLITE_ROW)
            row(s);
        if (rc != SQLITE_DONE)
            fail(sqlite3_extended_errcode(db));
    } catch (...) {
        release(s);
        throw;
    }
    release(s);
}

void Connection::checkSchema()
{
    if (schemaSure)
        return;
    const int cookie = int(scalar(QStringLiteral("PRAGMA schema_version")).toLong());
    if (cookie != schemaCookie) {
        // Not known yet (the connection new, or its catalogue just forgotten, which counted).
        if (schemaCookie >= 0)
            ++forgotten;
        tables.clear();
        schemaKept.clear();
        shapes.clear();
        schemaCookie = cookie;
        // A statement prepared before gives the columns of the schema it was prepared with until it
        // runs: each is prepared again, once the engine has read the schema as it stands.
        forgetStatements();
        sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 0", nullptr, nullptr, nullptr);
    }
    // Read under the transaction's lock: it stands until this connection changes it.
    schemaSure = !sqlite3_get_autocommit(db);
}

namespace {

// Whether a statement's text begins with one of `verbs`.
bool beginsWith(sqlite3_stmt *statement, std::initializer_list<const char *> verbs)
{
    const char *sql = sqlite3_sql(statement);
    if (!sql)
        return false;
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r')
        ++sql;
    for (const char *verb : verbs)
        if (sqlite3_strnicmp(sql, verb, int(qstrlen(verb))) == 0)
            return true;
    return false;
}

// Whether a statement that writes writes rows alone: it cannot change the schema.
bool writesRowsOnly(sqlite3_stmt *statement)
{
    return beginsWith(statement, {"INSERT", "UPDATE", "DELETE", "REPLACE"});
}

} // namespace

void Connection::noteStatementEnd(sqlite3_stmt *statement)
{
    const bool readOnly = sqlite3_stmt_readonly(statement);
    const bool schema = !readOnly && !writesRowsOnly(statement);
    // What a reading made before holds may change with no row counted as written: a column added,
    // a part of a transaction taken back; not with a transaction begun or ended as it stands.
    if (schema ? !beginsWith(statement, {"BEGIN", "COMMIT", "END", "SAVEPOINT", "RELEASE"}) : readOnly && beginsWith(statement, {"ROLLBACK"}))
        ++forgotten;
    if (schemaSure && (sqlite3_get_autocommit(db) || schema))
        schemaSure = false;
}

std::shared_ptr<const TableInfo> Connection::tableInfo(const QString &table)
{
    checkSchema();
    const QString key = table.toLower();
    if (auto it = tables.constFind(key); it != tables.cend())
        return *it;

    const Value realName = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    if (realName.isNull())
        throw makeError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));

    auto info = std::make_shared<TableInfo>();
    info->name = realName.toString();

    // The catalogue's view of the fields, then SQLite's for any field it does not know.
    QHash<QString, FieldInfo> catalogued;
    catalogueRows(*this, QStringLiteral("SELECT fld, type, size, allowzero, autonum, ord FROM _vm_fields WHERE tbl = ?"), {info->name},
            [&](sqlite3_stmt *s) {
                FieldInfo f;
                f.name = textOf(s, 0);
                f.type = FieldType(sqlite3_column_int(s, 1));
                f.size = sqlite3_column_int(s, 2);
                f.allowZeroLength = sqlite3_column_int(s, 3) != 0;
                f.autoNumber = sqlite3_column_int(s, 4) != 0;
                f.ordinal = sqlite3_column_int(s, 5);
                catalogued.insert(f.name.toLower(), f);
            });
    info->catalogued = !catalogued.isEmpty();
    int ordinal = 0;
    catalogueRows(*this, QStringLiteral("SELECT name, type FROM pragma_table_info(?, 'main') ORDER BY cid"), {info->name}, [&](sqlite3_stmt *s) {
        const QString name = textOf(s, 0);
        const QString type = textOf(s, 1).toUpper();
        FieldInfo f = catalogued.value(name.toLower());
        if (f.name.isEmpty()) {
            f.name = name;
            if (type.startsWith(u"VARCHAR")) {
                f.type = FieldType::Text;
                f.size = QStringView(type).mid(8).chopped(1).toInt();
            } else if (type == u"INTEGER")
                f.type = FieldType::Long;
            else if (type == u"SMALLINT")
                f.type = FieldType::Integer;
            else if (type == u"DOUBLE" || type == u"REAL")
                f.type = FieldType::Double;
            else if (type == u"DATETIME")
                f.type = FieldType::Date;
            else if (type == u"BOOLEAN")
                f.type = FieldType::Boolean;
            else if (type == u"BLOB")
                f.type = FieldType::LongBinary;
            else
                f.type = FieldType::Memo;
        }
        f.ordinal = ordinal++;
        info->byLowerName.insert(f.name.toLower(), int(info->fields.size()));
        info->fields.append(f);
    });
    catalogueRows(*this, QStringLiteral("SELECT name, sqlname, fields, isprimary, isunique FROM _vm_indexes WHERE tbl = ? ORDER BY rowid"),
            {info->name}, [&](sqlite3_stmt *s) {
                IndexDef index;
                index.name = textOf(s, 0);
                const QString sqlName = textOf(s, 1);
                index.fields = textOf(s, 2);
                index.primary = sqlite3_column_int(s, 3) != 0;
                index.unique = sqlite3_column_int(s, 4) != 0;
                info->indexes.append(index);
                info->sqlIndexNames.insert(index.name.toLower(), sqlName);
            });
    tables.insert(key, info);
    return info;
}

} // namespace vm::db
