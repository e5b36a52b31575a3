/*
 * Opens, creates and compacts archive files, and runs reads, writes, schema changes and
 * transactions on them through a Connection. Handles got from open() or create() for one file
 * share a single connection, found by device and inode in a registry of weak pointers, so a
 * transaction or a lock wait set through one handle holds for the others. Changes to the shared
 * tables' layout run in a savepoint that keeps SQLite's own schema and the rows of _vm_fields and
 * _vm_indexes together, then drop the cached layout. ReadSnapshot and Transaction are scope guards
 * over that same connection: the first ends its read on leaving the scope, the second rolls back
 * unless commit() was called.
 */
#include "db/Database.h"

#include "db/Connection.h"
#include "db/RecordsetData.h"
#include "db/SqlFunctions.h"
#include "db/UseLock.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>

namespace vm::db {

namespace {

// Guards registry(). Database::open holds it from the first lookup to the insertion, so two opens
// of one file cannot end up with two shared connections.
QMutex registryMutex;
// The shared connections by the file they hold (registryKey).
QHash<QString, std::weak_ptr<Connection>> &registry()
{
    // Weak pointers: the registry alone keeps no connection alive. Once the last owner is gone the
    // entry stays behind, its lock() gives null, and the next open of that file replaces it.
    static QHash<QString, std::weak_ptr<Connection>> connections;
    return connections;
}

// Names compare without regard to case in both primary keys, so "Clienti" and "CLIENTI" are one
// table. nextval is the next number to hand out, not the last one given. checkArchive recognises
// an archive by the presence of _vm_fields.
const char *kCatalogue =
    "CREATE TABLE IF NOT EXISTS _vm_fields (tbl TEXT NOT NULL COLLATE NOCASE, fld TEXT NOT NULL COLLATE NOCASE,"
    " ord INTEGER NOT NULL, type INTEGER NOT NULL, size INTEGER NOT NULL, allowzero INTEGER NOT NULL,"
    " autonum INTEGER NOT NULL, nextval INTEGER NOT NULL DEFAULT 1, PRIMARY KEY (tbl, fld));"
    "CREATE TABLE IF NOT EXISTS _vm_indexes (tbl TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
    " sqlname TEXT NOT NULL, fields TEXT NOT NULL, isprimary INTEGER NOT NULL, isunique INTEGER NOT NULL,"
    " PRIMARY KEY (tbl, name));";

// Tests the folder that holds the file, not the file: a path whose last part does not exist yet
// passes, which create() and compact() need for their targets.
void checkFolder(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.absoluteDir().exists())
        throw makeError(err::BadPath, QStringLiteral("'%1' non è un percorso valido. Verificare che il percorso sia stato "
                                                     "digitato correttamente e di essere connessi al server in cui si trova il file.")
                                          .arg(path));
}

// An existing archive file: 3024 when there is none, 3051 when this user may not even look.
void checkFile(const QString &path)
{
    // Something that exists but is not a regular file, such as a folder, falls through to the same
    // "not found" error as a missing one. EACCES comes from a folder on the way that may not be
    // searched; the file's own permissions do not matter to stat.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        if (S_ISREG(info.st_mode))
            return;
    } else if (errno == EACCES) {
        throw notAccessible(path);
    }
    throw makeError(err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(path));
}

// Read once for a connection, in connect(): a change through setDurableWrites reaches the
// connections opened afterwards and leaves those already open as they are.
std::atomic<bool> durableWrites{true};

// Opens the file and sets the connection up before anything is read through it. Whether the file
// is an archive is not checked here: create() has no catalogue yet, and the other callers run
// checkArchive next. The negative cache_size is in KiB, so the page cache may grow to 32 MiB.
std::shared_ptr<Connection> connect(const QString &path, bool create)
{
    auto conn = std::make_shared<Connection>();
    conn->path = path;
    const QByteArray file = QFile::encodeName(path);
    // Each connection is used by the one thread of the program: no locking inside the engine.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.constData(), &conn->db, flags, nullptr);
    // The low byte holds the primary result code and the bits above it the detail.
    // SQLITE_CANTOPEN_ISDIR is 526, and 526 & 0xff gives 14, SQLITE_CANTOPEN, so the detailed
    // variants are caught as well.
    if (rc != SQLITE_OK) {
        // A new archive in a folder where this user may not write.
        if (create && (rc & 0xff) == SQLITE_CANTOPEN)
            throw notAccessible(path);
        conn->fail(rc);
    }
    sqlite3_extended_result_codes(conn->db, 1);
    conn->watchRollbacks();
    conn->installLockWait();
    // With synchronous off the engine does not wait for the disk to confirm its writes. A crash of
    // the program loses nothing by it, but a power failure can damage the archive.
    if (!durableWrites)
        sqlite3_exec(conn->db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr); // only saves time
    // Pages enough for the indexes the forms walk on an archive of years: the engine's own
    // default holds a few hundred.
    sqlite3_exec(conn->db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    registerSqlFunctions(conn->db);
    return conn;
}

// A file is an archive when it is an SQLite database holding the layer's catalogue.
void checkArchive(Connection &conn)
{
    // SQLite does not read the file's header while opening it, so a file of another format is
    // first noticed by this query.
    Value found;
    try {
        found = conn.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '_vm_fields'"));
    } catch (const DbError &e) {
        // A lock held elsewhere says nothing about the format, so it goes to the caller as it is.
        // Other failures of this first read are reported as an unknown format.
        if (e.number() == err::Locked)
            throw;
        throw makeError(err::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(conn.path));
    }
    if (found.isNull())
        throw makeError(err::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(conn.path));
}

// The file itself, however its path is spelled: the connections are shared by file, and a file
// put in the place of another (a restored copy) is a new one.
QString registryKey(const struct stat &info) { return QString::number(info.st_dev) + u':' + QString::number(info.st_ino); }

// The key of an existing archive file, found with one look at the file; the errors of
// checkFolder and checkFile when it is not there.
QString existingFileKey(const QString &path)
{
    struct stat info {};
    // The two checks throw when the file is really missing. If both pass, the file came back
    // between the stat and the checks, as when a copy is being put in its place, and a second look
    // finds it. The error after the loop covers a file that vanishes again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode))
            return registryKey(info);
        checkFolder(path);
        checkFile(path);
    }
    throw makeError(err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(path));
}

// The catalogue change and the table change go together or not at all.
template <typename F>
void inSavepoint(Connection &conn, F &&work)
{
    // A savepoint works both inside a transaction and outside one. Outside, it starts a
    // transaction of its own and the RELEASE commits it; inside, the change still depends on the
    // outer commit.
    conn.exec(QStringLiteral("SAVEPOINT vm_ddl"));
    try {
        work();
        conn.exec(QStringLiteral("RELEASE vm_ddl"));
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint on the stack, hence the RELEASE
        // after it. The engine is called directly so that a failure here does not take the place
        // of the exception being passed on.
        sqlite3_exec(conn.db, "ROLLBACK TO vm_ddl; RELEASE vm_ddl", nullptr, nullptr, nullptr);
        // The work may have read the layout after changing it, so what is cached could describe a
        // table that the rollback has just undone.
        conn.invalidateCatalogue();
        throw;
    }
    conn.invalidateCatalogue();
}

// Builds the name the index has inside SQLite, where it must differ from every table and index of
// the archive, while the catalogue needs it unique only within its table. Table "A B" with index
// "C" and table "A" with index "B_C" both give vmx_A_B_C; the second one made becomes vmx_A_B_C_2.
QString sqlIndexName(Connection &conn, const QString &table, const QString &index)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]"));
    QString base = QStringLiteral("vmx_%1_%2").arg(table, index);
    base.replace(unsafe, QStringLiteral("_"));
    QString name = base;
    for (int n = 2; !conn.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name = ? COLLATE NOCASE"), {name}).isNull(); ++n)
        name = base + QStringLiteral("_%1").arg(n);
    return name;
}

} // namespace

// Splits the names at semicolons, keeping their order, which becomes the order of the index's
// columns: "Anno; Numero;" gives Anno and Numero. Empty pieces are dropped before trimming, so a
// piece made of blanks stays as an empty name.
QStringList IndexDef::fieldList() const
{
    QStringList list;
    for (const QString &f : fields.split(u';', Qt::SkipEmptyParts))
        list.append(f.trimmed());
    return list;
}

// The way to the connection for the methods that need one: a handle without a connection gets an
// error here instead of a null dereference.
Connection &Database::conn() const
{
    if (!m_conn)
        throw makeError(err::ObjectNotSet, QStringLiteral("Variabile oggetto o variabile del blocco With non impostata."));
    return *m_conn;
}

Database Database::open(const QString &path)
{
    QString key = existingFileKey(path);
    QMutexLocker lock(&registryMutex);
    // The usual case: the file is already open, so its connection is shared without taking a mark
    // or opening anything.
    if (auto existing = registry().value(key).lock())
        return Database(existing);
    // The mark before the file: an archive being replaced (a restore) is refused here, and once
    // marked it is the file at the path that opens, never the one a restore has just replaced.
    std::shared_ptr<UseLock> mark = UseLock::take(path);
    // The file at the path may have changed between the first look and the mark, so the key is
    // taken again and the registry asked again. Without this the new connection could be filed
    // under the key of a file no longer there.
    key = existingFileKey(path);
    if (auto existing = registry().value(key).lock())
        return Database(existing);
    auto conn = connect(path, false);
    conn->useLock = std::move(mark);
    checkArchive(*conn);
    // Registered only after checkArchive has passed, so a file that is no archive is never handed
    // to a later open. The insertion replaces an expired entry of the same key.
    registry().insert(key, conn);
    return Database(conn);
}

// Neither looks in the registry nor adds to it: the caller gets a connection of its own, with its
// own transactions, even when the file is already open in this process.
Database Database::openSeparate(const QString &path)
{
    checkFolder(path);
    checkFile(path);
    std::shared_ptr<UseLock> mark = UseLock::take(path);
    auto conn = connect(path, false);
    conn->useLock = std::move(mark);
    conn->shared = false;
    checkArchive(*conn);
    return Database(conn);
}

Database Database::create(const QString &path)
{
    checkFolder(path);
    if (QFileInfo::exists(path))
        throw makeError(err::DatabaseExists, QStringLiteral("Il database '%1' esiste già.").arg(path));
    auto conn = connect(path, true);
    if (sqlite3_exec(conn->db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(conn->db, kCatalogue, nullptr, nullptr, nullptr) != SQLITE_OK)
        conn->fail(sqlite3_extended_errcode(conn->db));
    conn->useLock = UseLock::take(path);
    // The key needs the device and inode of an existing file, so it can be taken only now that the
    // connection has created it.
    const QString key = existingFileKey(path);
    QMutexLocker lock(&registryMutex);
    registry().insert(key, conn);
    return Database(conn);
}

void Database::setDurableWrites(bool durable)
{
    durableWrites = durable;
}

void Database::compact(const QString &sourcePath, const QString &targetPath)
{
    checkFolder(targetPath);
    if (QFileInfo::exists(targetPath))
        throw makeError(err::DatabaseExists, QStringLiteral("Il database '%1' esiste già.").arg(targetPath));
    // A separate connection, because SQLite refuses VACUUM inside a transaction and the shared
    // connection may have one under way.
    Database source = openSeparate(sourcePath);
    try {
        // Writes a compacted copy to the target and leaves the source as it is. The path is made
        // absolute and bound as a parameter, so quotes in it need no care.
        source.execute(QStringLiteral("VACUUM INTO ?"), {QDir::toNativeSeparators(QFileInfo(targetPath).absoluteFilePath())});
    } catch (const DbError &e) {
        // The engine names no file: the source opened, so the copy could not be made.
        if (e.number() == err::FileInUse || e.number() == err::FileNotFound)
            throw notAccessible(targetPath);
        throw;
    }
}

QString Database::path() const { return m_conn ? m_conn->path : QString(); }

// The wait belongs to the connection, so it changes for all handles sharing it. A negative time
// counts as 0.
void Database::setBusyTimeout(int milliseconds) const { conn().lockWait = std::chrono::milliseconds(std::max(milliseconds, 0)); }

int Database::execute(const QString &sql, const Params &params) const
{
    Connection &c = conn();
    c.exec(sql, params);
    // The rows touched by the latest INSERT, UPDATE or DELETE itself; rows written by triggers,
    // such as those of a count index, are not included. Other statements leave the earlier number
    // standing, so the result means nothing after a CREATE or a DROP.
    return sqlite3_changes(c.db);
}

Value Database::scalar(const QString &sql, const Params &params) const { return conn().scalar(sql, params); }

Recordset Database::openRecordset(const QString &sql, const Params &params) const
{
    return Recordset(RecordsetData::query(m_conn ? m_conn : throw makeError(err::ObjectNotSet, QStringLiteral("Database non aperto.")),
                                          sql, params));
}

RowBlock Database::readRows(const QString &sql, const Params &params) const
{
    return RecordsetData::block(m_conn ? *m_conn : throw makeError(err::ObjectNotSet, QStringLiteral("Database non aperto.")), sql, params);
}

std::vector<std::int64_t> Database::readIntegers(const QString &sql, const Params &params) const
{
    return RecordsetData::integers(conn(), sql, params);
}

Recordset Database::openTable(const QString &table) const
{
    return Recordset(RecordsetData::table(m_conn ? m_conn : throw makeError(err::ObjectNotSet, QStringLiteral("Database non aperto.")),
                                          table));
}

// Takes the first column of the rows, in the query's order and with duplicates kept.
QStringList Database::columnTexts(const QString &sql, const Params &params, SkipTexts skip) const
{
    QStringList texts;
    const RowBlock rows = readRows(sql, params);
    texts.reserve(qsizetype(rows.rows()));
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        const Value &v = rows.row(r)[0];
        // SkipTexts::Null drops NULLs and keeps empty texts; SkipTexts::Empty looks at the
        // converted text instead, further down.
        if (skip == SkipTexts::Null && v.isNull())
            continue;
        QString text = v.toString();
        if (skip == SkipTexts::Empty && text.isEmpty())
            continue;
        texts << std::move(text);
    }
    return texts;
}

QStringList Database::tableNames() const
{
    // An underscore in LIKE matches any character, hence the escapes: unescaped, '_vm_%' would
    // also hide a user's table called "Avm1". The layer's own tables, the catalogue and the count
    // indexes' among them, are left out.
    return columnTexts(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' AND name NOT LIKE '!_vm!_%' ESCAPE '!' ORDER BY name"));
}

bool Database::tableExists(const QString &table) const { return conn().tableExists(table); }

// Makes the table with one field, since SQLite has no table without columns; appendField adds the
// others.
void Database::createTable(const QString &table, const FieldDef &firstField) const
{
    Connection &c = conn();
    inSavepoint(c, [&] {
        if (c.tableExists(table))
            throw makeError(err::TableExists, QStringLiteral("La tabella '%1' esiste già.").arg(table));
        c.exec(QStringLiteral("CREATE TABLE main.%1 (%2 %3)").arg(quoteIdentifier(table), quoteIdentifier(firstField.name), declaredType(firstField)));
        // Rows left by an earlier table of the same name would clash with the insertion below, or
        // give the new table fields and indexes it does not have.
        c.exec(QStringLiteral("DELETE FROM _vm_fields WHERE tbl = ?"), {table});
        c.exec(QStringLiteral("DELETE FROM _vm_indexes WHERE tbl = ?"), {table});
        c.exec(QStringLiteral("INSERT INTO _vm_fields (tbl, fld, ord, type, size, allowzero, autonum, nextval) VALUES (?, ?, 0, ?, ?, ?, ?, 1)"),
               {table, firstField.name, int(firstField.type), firstField.size, firstField.allowZeroLength ? 1 : 0, firstField.autoNumber ? 1 : 0});
    });
}

void Database::appendField(const QString &table, const FieldDef &field) const
{
    Connection &c = conn();
    inSavepoint(c, [&] {
        const auto info = c.tableInfo(table);
        if (info->field(field.name))
            throw makeError(err::FieldExists, QStringLiteral("Impossibile definire il campo '%1' più di una volta.").arg(field.name));
        c.exec(QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2 %3").arg(quoteIdentifier(info->name), quoteIdentifier(field.name), declaredType(field)));
        std::int64_t next = 1;
        // A column added by ALTER TABLE is NULL in the rows already there. Rows with rowid 2, 5
        // and 9 get 1, 2 and 3, and the next number becomes 4.
        if (field.autoNumber) {
            // The rows already there are numbered in the order they were written.
            c.exec(QStringLiteral("UPDATE main.%1 SET %2 = (SELECT n FROM (SELECT rowid AS r, row_number() OVER (ORDER BY rowid) AS n FROM main.%1) WHERE r = %1.rowid)")
                       .arg(quoteIdentifier(info->name), quoteIdentifier(field.name)));
            next = c.scalar(QStringLiteral("SELECT count(*) FROM main.%1").arg(quoteIdentifier(info->name))).toLong() + 1;
        }
        // The new field goes after the highest ordinal; with no rows for the table, coalesce gives
        // -1 and the field gets 0. OR REPLACE lets a stale catalogue row for the same field be
        // overwritten.
        c.exec(QStringLiteral("INSERT OR REPLACE INTO _vm_fields (tbl, fld, ord, type, size, allowzero, autonum, nextval) "
                              "VALUES (?, ?, (SELECT coalesce(max(ord), -1) + 1 FROM _vm_fields WHERE tbl = ?), ?, ?, ?, ?, ?)"),
               {info->name, field.name, info->name, int(field.type), field.size, field.allowZeroLength ? 1 : 0, field.autoNumber ? 1 : 0,
                static_cast<long long>(next)});
    });
}

void Database::appendIndex(const QString &table, const IndexDef &index) const
{
    Connection &c = conn();
    inSavepoint(c, [&] {
        const auto info = c.tableInfo(table);
        // Compared without case, as the catalogue's primary key does, so the clash gets the
        // layer's own error and not a constraint failure.
        for (const IndexDef &existing : info->indexes) {
            if (existing.name.compare(index.name, Qt::CaseInsensitive) == 0)
                throw makeError(err::IndexExists, QStringLiteral("L'indice '%1' esiste già.").arg(index.name));
            if (existing.primary && index.primary)
                throw makeError(err::PrimaryKeyExists, QStringLiteral("La chiave primaria esiste già."));
        }
        QStringList columns;
        // All names are resolved before the index is made, and the columns use the spelling stored
        // for the field, not the caller's.
        for (const QString &f : index.fieldList()) {
            const FieldInfo *fi = info->field(f);
            if (!fi)
                throw makeError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(f));
            columns.append(quoteIdentifier(fi->name));
        }
        if (columns.isEmpty())
            throw makeError(err::ItemNotFound, QStringLiteral("L'indice '%1' non ha campi.").arg(index.name));
        const QString sqlName = sqlIndexName(c, info->name, index.name);
        // A primary index is unique even when its definition does not say so, and the catalogue
        // records it that way. If the rows already hold duplicates, CREATE UNIQUE INDEX fails and
        // the savepoint undoes the whole step.
        const bool unique = index.unique || index.primary;
        c.exec(QStringLiteral("CREATE %1INDEX main.%2 ON %3 (%4)")
                   .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(sqlName), quoteIdentifier(info->name), columns.join(u", ")));
        c.exec(QStringLiteral("INSERT INTO _vm_indexes (tbl, name, sqlname, fields, isprimary, isunique) VALUES (?, ?, ?, ?, ?, ?)"),
               {info->name, index.name, sqlName, index.fields, index.primary ? 1 : 0, unique ? 1 : 0});
    });
}

void Database::removeIndex(const QString &table, const QString &index) const
{
    Connection &c = conn();
    inSavepoint(c, [&] {
        const auto info = c.tableInfo(table);
        const auto sqlName = info->sqlIndexNames.constFind(index.toLower());
        // The map is keyed by the lower-case name the callers know and gives the name the index
        // has inside SQLite, which may carry a number at its end.
        if (sqlName == info->sqlIndexNames.constEnd())
            throw makeError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(index));
        // IF EXISTS lets the catalogue row go even when the SQLite index is already missing.
        c.exec(QStringLiteral("DROP INDEX IF EXISTS main.%1").arg(quoteIdentifier(*sqlName)));
        c.exec(QStringLiteral("DELETE FROM _vm_indexes WHERE tbl = ? AND name = ?"), {info->name, index});
    });
}

// Changes only the size in the catalogue: SQLite does not enforce a text column's declared length,
// so the table needs no rebuilding.
void Database::widenTextField(const QString &table, const QString &field, int size) const
{
    Connection &c = conn();
    inSavepoint(c, [&] {
        const auto info = c.tableInfo(table);
        const FieldInfo *fi = info->field(field);
        if (!fi)
            throw makeError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(field));
        if (fi->type != FieldType::Text)
            throw makeError(err::TypeMismatch, QStringLiteral("Il campo '%1' non è di tipo testo.").arg(field));
        const std::int64_t longest =
            c.scalar(QStringLiteral("SELECT max(length(%1)) FROM main.%2").arg(quoteIdentifier(fi->name), quoteIdentifier(info->name))).toLong();
        // The limit is the longest text stored, in characters, not the field's former size: with
        // 12 as the longest, 15 is accepted and 10 refused.
        if (longest > size)
            throw makeError(err::FieldTooSmall, QStringLiteral("Il campo '%1' contiene testi più lunghi di %2 caratteri.").arg(field).arg(size));
        c.exec(QStringLiteral("UPDATE _vm_fields SET size = ? WHERE tbl = ? AND fld = ?"), {size, info->name, fi->name});
        // No row changed means the catalogue has none for this field although the layout knows it.
        // One is added with the ordinal and the zero-length rule the layout gave.
        if (sqlite3_changes(c.db) == 0) {
            FieldDef def{fi->name, FieldType::Text, size, fi->allowZeroLength, false};
            c.exec(QStringLiteral("INSERT INTO _vm_fields (tbl, fld, ord, type, size, allowzero, autonum, nextval) VALUES (?, ?, ?, ?, ?, ?, 0, 1)"),
                   {info->name, def.name, fi->ordinal, int(FieldType::Text), size, def.allowZeroLength ? 1 : 0});
        }
        // Other connections keep the layout cached until the schema changes: change it.
        c.exec(QStringLiteral("CREATE TABLE main._vm_bump (x)"));
        // The pair leaves no table behind, yet each statement moves the schema version that other
        // connections compare before they trust what they have cached.
        c.exec(QStringLiteral("DROP TABLE main._vm_bump"));
    });
}

QList<FieldInfo> Database::fields(const QString &table) const { return conn().tableInfo(table)->fields; }

// Returns a copy, so the caller's value outlives the cached layout, which a later schema change
// drops.
std::optional<FieldInfo> Database::field(const QString &table, const QString &name) const
{
    const auto info = conn().tableInfo(table);
    const FieldInfo *f = info->field(name);
    return f ? std::optional<FieldInfo>(*f) : std::nullopt;
}

QList<IndexDef> Database::indexes(const QString &table) const { return conn().tableInfo(table)->indexes; }

// Makes an empty temporary twin of a shared table, seen by this connection alone. SQLite looks in
// temp before main, so statements using the bare name reach the twin from now on, while those that
// write "main." still reach the shared table. A second call leaves the twin and its rows alone.
void Database::usePrivateWorkTable(const QString &table) const
{
    Connection &c = conn();
    if (!c.scalar(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table}).isNull())
        return;
    const auto info = c.tableInfo(table);
    const QString ddl = c.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {info->name}).toString();
    static const QRegularExpression create(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(main\\.)?"), QRegularExpression::CaseInsensitiveOption);
    const auto m = create.match(ddl);
    if (!m.hasMatch())
        throw makeError(err::Generic, QStringLiteral("Impossibile preparare la tabella di lavoro '%1'.").arg(table));
    // Only the head of the stored statement is replaced: CREATE TABLE "Stampa" (...) becomes
    // CREATE TEMP TABLE "Stampa" (...), with columns, types and collations as they were.
    c.exec(QStringLiteral("CREATE TEMP TABLE ") + ddl.mid(m.capturedEnd()));
    for (const IndexDef &index : info->indexes) {
        QStringList columns;
        for (const QString &f : index.fieldList())
            columns.append(quoteIdentifier(f));
        // The index can keep its name, since temp and main have separate sets of names. The table
        // is named without a schema, as SQLite's syntax requires, and is looked up in the index's
        // own.
        c.exec(QStringLiteral("CREATE %1INDEX temp.%2 ON %3 (%4)")
                   .arg(index.unique || index.primary ? QStringLiteral("UNIQUE ") : QString(),
                        quoteIdentifier(info->sqlIndexNames.value(index.name.toLower())), quoteIdentifier(info->name), columns.join(u", ")));
    }
}

void Database::beginTransaction() const { conn().begin(); }
void Database::beginPrivateWork() const { conn().begin(true); }
void Database::commit() const { conn().commit(); }
void Database::rollback() const { conn().rollback(); }
bool Database::inTransaction() const { return conn().transactionDepth > 0; }

ArchiveStamp Database::stamp() const { return conn().dataStamp(); }

bool Database::unchangedSince(const ArchiveStamp &stamp) const
{
    // The order matters: conn() throws on a closed handle, so isOpen() comes first, and a stamp
    // from another connection is turned down before the data is looked at.
    return isOpen() && stamp.connection == conn().serial && conn().dataStamp() == stamp;
}

// Holds the reads made during its life to one state of the archive. CountIndex::keptBefore depends
// on it: its key marks and its counts must come from the same moment, or a write between the two
// reads would be missed.
ReadSnapshot::ReadSnapshot(const Database &db) : m_db(db)
{
    Connection &c = m_db.conn();
    // Inside a transaction, another snapshot or an open savepoint the reads already share one
    // state, and SQLite would refuse a second BEGIN. This object then starts nothing and ends
    // nothing.
    if (c.transactionDepth > 0 || c.readSnapshot || !sqlite3_get_autocommit(c.db))
        return;
    // Deferred takes no lock yet: the state is fixed by the first read, not by this statement.
    c.exec(QStringLiteral("BEGIN DEFERRED"));
    c.readSnapshot = true;
    m_began = true;
}

ReadSnapshot::~ReadSnapshot()
{
    if (!m_began || !m_db.isOpen())
        return;
    Connection &c = m_db.conn();
    if (!c.readSnapshot)
        return; // ended by a transaction begun inside it
    c.readSnapshot = false;
    // With the read over, another connection may change the schema, so what held during the
    // snapshot can no longer be relied on.
    c.schemaSure = false;
    // The engine ends a transaction by itself after some errors, and a COMMIT would then fail. The
    // direct call ignores its result, since a destructor must not throw.
    if (c.transactionDepth == 0 && !sqlite3_get_autocommit(c.db))
        sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
}

Transaction::Transaction(const Database &db, Scope scope) : m_db(db)
{
    if (scope == Scope::PrivateWork)
        m_db.beginPrivateWork();
    else
        m_db.beginTransaction();
}

Transaction::~Transaction()
{
    // Reached on an early return or an exception: in CountIndex::create, a refused date field
    // leaves through here.
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    // Set before the commit, so when that throws the destructor does not add a rollback of its
    // own.
    m_done = true;
    m_db.commit();
}

// Makes the text match literally in a LIKE pattern: "50%_a" becomes "50\%\_a". SQLite has no
// escape character by default, so the statement must say ESCAPE '\' itself.
QString likeEscape(const QString &userText)
{
    QString escaped;
    escaped.reserve(userText.size());
    for (QChar c : userText) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

// The outer signs are added after escaping, so they alone act as wildcards. An empty text gives
// "%%", which matches any value but NULL.
QString likeContains(const QString &userText) { return u'%' + likeEscape(userText) + u'%'; }
QString likeStartsWith(const QString &userText) { return likeEscape(userText) + u'%'; }

// SQLite reads a negative LIMIT as no limit, so anything below 1 becomes LIMIT 0 and returns no
// rows. The leading blank lets the clause be appended to a finished statement.
QString firstRowsClause(int rows) { return QStringLiteral(" LIMIT %1").arg(rows > 0 ? rows : 0); }

// An explicit COLLATE overrides the column's own, so texts the field's rules hold equal, such as
// "101" and "101 ", are told apart. An index built with the column's collation cannot serve such a
// comparison.
QString exactText(const QString &expression) { return expression + QStringLiteral(" COLLATE BINARY"); }

} // namespace vm::db
