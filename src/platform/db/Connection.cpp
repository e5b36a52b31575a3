/*
 * Runs SQL on one SQLite handle, from compiled statement to typed value, and nests transactions on
 * it. A statement passes through prepare, bind, run or a step, and release; exec and scalar do the
 * whole round and release on failure too. The statement cache, the set of kept statements and the
 * generation number together settle who finalizes a statement: a kept one lives until the cache is
 * dropped, another ends in release. The transaction depth picks the SQL: a real BEGIN and COMMIT
 * at the outermost level, savepoints below it. Engine error codes go to fail, which turns them
 * into a thrown DbError.
 */
#include "db/Connection.h"

#include "db/SqlFunctions.h"
#include "db/TextBlocks.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace vm::db {

namespace {

// Hints drawn from a column's declared type; 0 stands for no hint and leaves the stored number as
// it is.
constexpr int kKindDate = 1;
constexpr int kKindBool = 2;
// Reaching this count empties the whole cache rather than dropping the oldest entry.
constexpr qsizetype kStatementCacheLimit = 256;

} // namespace

// Finds the field whatever the case of the name, through an index of lower-case names into the
// field list. The pointer leads into that list, so it holds only while the list stands unchanged;
// an unknown name gives null.
const FieldInfo *TableInfo::field(const QString &name) const
{
    const auto it = byLowerName.constFind(name.toLower());
    return it == byLowerName.cend() ? nullptr : &fields[*it];
}

DbError makeError(int number, const QString &description) { return DbError(number, description); }

DbError notAccessible(const QString &path)
{
    return DbError(err::FileInUse, QStringLiteral("Impossibile aprire il file '%1'. Il file è già aperto in modo esclusivo da un altro "
                                                  "utente oppure non si dispone dell'autorizzazione per accedervi.")
                                       .arg(path));
}

// Doubles the quotes inside the name before wrapping it, so a"b becomes "a""b" and cannot end the
// identifier early.
QString quoteIdentifier(const QString &name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The words chosen here are stored in the table's schema and come back through kindHint: DATETIME
// and BOOLEAN must stay the same in both, or dates and booleans would be read as bare numbers. A
// text field of size 50 becomes VARCHAR(50) followed by the collation.
QString declaredType(const FieldDef &field)
{
    const QString collate = QStringLiteral(" COLLATE ") + QLatin1String(kTextCollation);
    switch (field.type) {
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Integer: return QStringLiteral("SMALLINT");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATETIME");
    case FieldType::Text: return QStringLiteral("VARCHAR(%1)").arg(field.size) + collate;
    case FieldType::Memo: return QStringLiteral("LONGTEXT") + collate;
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::LongBinary: return QStringLiteral("BLOB");
    }
    return QStringLiteral("BLOB");
}

// Statements are finalized before the handle closes. sqlite3_close_v2 also accepts a handle with
// statements still alive and puts off the real closing until the last of them is finalized.
Connection::~Connection()
{
    for (sqlite3_stmt *s : std::as_const(statements))
        sqlite3_finalize(s);
    if (db) {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
}

// Does not return: every path throws. The cases that break out of the switch go on to the tests on
// the message text.
void Connection::fail(int rc, const QString &context)
{
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives
    // 19, SQLITE_CONSTRAINT.
    const int primary = rc & 0xff;
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const QString where = context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context);
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        noteLockFailure();
        throw makeError(err::Locked, QStringLiteral("Impossibile aggiornare. Il database è attualmente bloccato da un altro utente.") + where);
    case SQLITE_CONSTRAINT:
        // Needs the extended code, as the primary one is the same for every constraint. A NOT NULL
        // failure, for one, passes on and ends as a generic error with the engine's text.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw makeError(err::Duplicate,
                            QStringLiteral("Le modifiche richieste non sono state apportate perché creerebbero valori duplicati "
                                           "nell'indice o nella chiave primaria.")
                                + where);
        break;
    case SQLITE_NOTADB:
        throw makeError(err::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(path));
    case SQLITE_CANTOPEN:
        // The file is there, but its permissions keep this user out.
        if (QFileInfo::exists(path))
            throw notAccessible(path);
        throw makeError(err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(path));
    case SQLITE_READONLY:
        throw makeError(err::ReadOnly, QStringLiteral("Impossibile aggiornare. Database o oggetto di sola lettura.") + where);
    default: break;
    }
    // The engine reports a missing table, a missing column and bad syntax under one generic code,
    // so only its English message tells them apart.
    static const QRegularExpression noTable(QStringLiteral("^no such table: (.*)$"));
    static const QRegularExpression noColumn(QStringLiteral("^no such column: (.*)$"));
    if (const auto m = noTable.match(message); m.hasMatch())
        throw makeError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(m.captured(1)));
    if (const auto m = noColumn.match(message); m.hasMatch())
        throw makeError(err::UnknownField, QStringLiteral("Parametri insufficienti: campo '%1' sconosciuto.").arg(m.captured(1)));
    if (message.contains(QLatin1String("syntax error")))
        throw makeError(err::SqlSyntax, QStringLiteral("Errore di sintassi nell'espressione della query: %1").arg(message) + where);
    throw makeError(err::Generic, message + where);
}

sqlite3_stmt *Connection::prepare(const QString &sql)
{
    // A cached statement still in the middle of a run cannot be bound again without breaking that
    // run, so a nested use of the same SQL gets a second statement.
    if (sqlite3_stmt *cached = statements.value(sql)) {
        if (!sqlite3_stmt_busy(cached))
            return cached;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const int rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail(rc);
    }
    // SQL that is empty or holds just a comment compiles without an error and yields no statement.
    if (!statement)
        throw makeError(err::SqlSyntax, QStringLiteral("Istruzione SQL vuota."));
    // When the SQL is already there, its cached statement was busy: the new one stays out of the
    // cache and release finalizes it.
    if (!statements.contains(sql)) {
        // The cache is emptied before the new statement goes in, so the one about to be returned
        // is not finalized with the rest.
        if (statements.size() >= kStatementCacheLimit)
            forgetStatements();
        statements.insert(sql, statement);
        kept.insert(statement);
    }
    return statement;
}

bool sameNames(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    // Strings that share one buffer are equal without reading their characters; the others are
    // compared in full. Order and case both count.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a[i].constData() == b[i].constData() && a[i].size() == b[i].size()) && a[i] != b[i])
            return false;
    return true;
}

sqlite3_stmt *Connection::prepare(const QString &sql, StatementHandle &handle)
{
    // The generation is tested before the engine is asked about the statement: after
    // forgetStatements the pointer may lead to one already finalized.
    if (handle.statement && handle.generation == statementsGeneration && !sqlite3_stmt_busy(handle.statement))
        return handle.statement;
    sqlite3_stmt *statement = prepare(sql);
    // A statement made for a single run is finalized at release, so a handle must not remember it.
    if (kept.contains(statement))
        handle = {statement, statementsGeneration};
    return statement;
}

void Connection::forgetStatements()
{
    // One running now is finalized when released, as one prepared for a single run is.
    for (sqlite3_stmt *s : std::as_const(statements))
        if (!sqlite3_stmt_busy(s))
            sqlite3_finalize(s);
    statements.clear();
    kept.clear();
    // Makes every handle filled before this point stale, so its next use prepares the SQL again.
    ++statementsGeneration;
}

void Connection::release(sqlite3_stmt *statement)
{
    // Its values stay bound until the next run binds every one of them again (bind).
    sqlite3_reset(statement);
    // The reset's result is not looked at: it repeats the failure of the last step, which the
    // callers here have already handled.
    if (!kept.contains(statement))
        sqlite3_finalize(statement);
}

void Connection::bind(sqlite3_stmt *statement, const std::vector<Value> &params)
{
    // A reused statement still carries the values of its last run, so a short list would let old
    // ones through; the count must match exactly.
    const int expected = sqlite3_bind_parameter_count(statement);
    if (int(params.size()) != expected)
        throw makeError(err::UnknownField, QStringLiteral("Parametri insufficienti. Previsti %1, forniti %2.").arg(expected).arg(params.size()));
    for (int i = 0; i < expected; ++i)
        bindValue(statement, i + 1, params[size_t(i)]);
}

void Connection::bindValue(sqlite3_stmt *statement, int index, const Value &v)
{
    int rc = SQLITE_OK;
    switch (v.kind()) {
    case Value::Kind::Null: rc = sqlite3_bind_null(statement, index); break;
    case Value::Kind::Integer: rc = sqlite3_bind_int64(statement, index, v.toLong()); break;
    case Value::Kind::Double: rc = sqlite3_bind_double(statement, index, v.toDouble()); break;
    // True is written as -1, while readValue takes any number other than 0 as true.
    case Value::Kind::Boolean: rc = sqlite3_bind_int(statement, index, v.toBool() ? -1 : 0); break;
    case Value::Kind::Date: {
        // The storage class carries the difference back: readValue makes a date from days for an
        // integer and from a serial for a float.
        const vm::DateTime d = v.toDate();
        // A day alone is stored as a whole number, so that days compare exactly.
        if (d.hasTime())
            rc = sqlite3_bind_double(statement, index, d.serial());
        else
            rc = sqlite3_bind_int64(statement, index, d.dayNumber());
        break;
    }
    case Value::Kind::Text: {
        // A short text of plain ASCII, the most of an archive's, is its own UTF-8: copied as
        // it is, without a buffer of its own.
        const QString text = v.toString();
        // Holds texts of up to 128 characters. A character of 0x80 or more stops the loop early, n
        // stays below the length and the UTF-8 path takes over. An empty text passes with n at 0
        // and a non-null pointer, so it is stored as an empty string, not as NULL.
        std::array<char, 128> ascii;
        const auto *chars = reinterpret_cast<const char16_t *>(text.utf16());
        qsizetype n = 0;
        if (text.size() <= qsizetype(ascii.size())) {
            while (n < text.size() && chars[n] < 0x80) {
                ascii[size_t(n)] = char(chars[n]);
                ++n;
            }
        }
        if (n == text.size() && n <= qsizetype(ascii.size())) {
            rc = sqlite3_bind_text(statement, index, ascii.data(), int(n), SQLITE_TRANSIENT);
        } else {
            const QByteArray bytes = text.toUtf8();
            rc = sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        break;
    }
    case Value::Kind::Binary: {
        const QByteArray bytes = v.toBytes();
        // A null data pointer would bind NULL; a blob of length zero keeps an empty value distinct
        // from a missing one.
        if (bytes.isEmpty())
            rc = sqlite3_bind_zeroblob(statement, index, 0);
        else
            rc = sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

void Connection::run(sqlite3_stmt *statement)
{
    int rc;
    // Rows are read and dropped, so a statement that returns some still runs to its end.
    while ((rc = step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        sqlite3_reset(statement);
        fail(sqlite3_extended_errcode(db));
    }
}

void Connection::exec(const QString &sql, const std::vector<Value> &params)
{
    sqlite3_stmt *s = prepare(sql);
    try {
        bind(s, params);
        run(s);
    } catch (...) {
        release(s);
        throw;
    }
    release(s);
}

Value Connection::scalar(const QString &sql, const std::vector<Value> &params)
{
    sqlite3_stmt *s = prepare(sql);
    Value result;
    try {
        bind(s, params);
        // Takes one step, so later rows are never read. No row at all and a NULL in the first
        // column both give a Null value.
        const int rc = step(s);
        if (rc == SQLITE_ROW)
            result = readColumn(s, 0, kindHint(sqlite3_column_decltype(s, 0)));
        else if (rc != SQLITE_DONE)
            fail(sqlite3_extended_errcode(db));
    } catch (...) {
        release(s);
        throw;
    }
    release(s);
    return result;
}

int Connection::kindHint(const char *declared)
{
    // An expression such as COUNT(*) has no declared type, so its result keeps the type it is
    // stored with.
    if (!declared)
        return 0;
    if (qstricmp(declared, "DATETIME") == 0)
        return kKindDate;
    if (qstricmp(declared, "BOOLEAN") == 0)
        return kKindBool;
    return 0;
}

Value Connection::readColumn(sqlite3_stmt *s, int column, int hint) { return readValue(sqlite3_column_value(s, column), hint, nullptr); }

Value Connection::readValue(sqlite3_value *v, int hint, TextBlocks *texts)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_value_int64(v);
        if (hint == kKindDate)
            return Value(vm::DateTime::fromDays(n));
        if (hint == kKindBool)
            return Value(n != 0);
        return Value(static_cast<long long>(n));
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (hint == kKindDate)
            return Value(vm::DateTime::fromSerial(d));
        if (hint == kKindBool)
            return Value(d != 0);
        return Value(d);
    }
    case SQLITE_TEXT: {
        // The text is asked for before its length: the call may convert the value to UTF-8, and
        // the byte count must be that of the converted form.
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        return Value(texts ? texts->add(p, n) : QString::fromUtf8(p, n));
    }
    case SQLITE_BLOB: {
        const void *p = sqlite3_value_blob(v);
        const int n = sqlite3_value_bytes(v);
        // The engine hands out a null pointer for a blob of no bytes; the answer is then an empty
        // array, not a null one.
        return Value(p ? QByteArray(static_cast<const char *>(p), n) : QByteArray(""));
    }
    default: return Value();
    }
}

void Connection::invalidateCatalogue()
{
    // The count rises with every call, so a number noted earlier shows whether the catalogue was
    // dropped since.
    ++forgotten;
    schemaSure = false;
    tables.clear();
    schemaKept.clear();
    shapes.clear();
    schemaCookie = -1;
}

bool Connection::tableExists(const QString &table)
{
    return !scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table}).isNull();
}

void Connection::begin(bool onlyPrivate)
{
    if (transactionDepth == 0) {
        schemaSure = false;
        // A write ends the snapshot it is made in: what follows reads the archive as it is.
        if (readSnapshot) {
            // The snapshot is an open transaction, and the engine refuses a BEGIN inside another
            // one, so it is ended first.
            readSnapshot = false;
            if (!sqlite3_get_autocommit(db))
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        // Private work takes the archive's shared lock only, at its first read: other workstations
        // begin their writes meanwhile.
        if (!onlyPrivate)
            yieldAfterCommit();
        // IMMEDIATE claims the write lock here, so a conflict with another writer shows before any
        // work is done rather than halfway through.
        exec(onlyPrivate ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("BEGIN IMMEDIATE"));
        privateWork = onlyPrivate;
        writeDataVersion = -1;
        pendingCounters.clear();
    } else {
        // The savepoint is named after the depth before it rises: the second level, begun at depth
        // 1, is vm_sp1.
        exec(QStringLiteral("SAVEPOINT vm_sp%1").arg(transactionDepth));
    }
    // Reached only when the statement above succeeded: a begin that throws leaves the depth as it
    // was and needs no rollback.
    ++transactionDepth;
}

void Connection::commit()
{
    if (transactionDepth <= 0)
        throw makeError(err::Generic, QStringLiteral("Nessuna transazione in corso."));
    if (sqlite3_get_autocommit(db)) {
        // The engine already ended the transaction after a failure.
        transactionDepth = 0;
        pendingCounters.clear();
        throw makeError(err::Generic, QStringLiteral("La transazione è stata annullata."));
    }
    if (transactionDepth > 1) {
        // Lowered first, so that the name matches the one begin used: from depth 2 it goes to 1
        // and releases vm_sp1. Nothing reaches the disk until the outermost commit.
        --transactionDepth;
        exec(QStringLiteral("RELEASE vm_sp%1").arg(transactionDepth));
        return;
    }
    schemaSure = false;
    try {
        // Comes before COMMIT, so that what it writes belongs to the same transaction and is taken
        // back with it.
        flushCounters();
        // Private work may not leave the archive's own database in a write state; if it has, the
        // throw sends it to the rollback below.
        if (privateWork && sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE)
            throw makeError(err::Generic, QStringLiteral("Il lavoro sulle tabelle private ha scritto nell'archivio."));
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // Brings the depth back to 0, so a further rollback by the caller finds nothing open and
        // does nothing.
        rollback();
        throw;
    }
    // Only a commit that wrote the archive makes this connection's next write give way.
    if (!privateWork)
        noteCommit();
    transactionDepth = 0;
    pendingCounters.clear();
}

void Connection::rollback()
{
    schemaSure = false;
    if (transactionDepth <= 0)
        return;
    --transactionDepth;
    // The engine has already ended the transaction, savepoints included, so all levels close at
    // once, however deep the call was.
    if (sqlite3_get_autocommit(db)) {
        transactionDepth = 0;
        pendingCounters.clear();
        return;
    }
    if (transactionDepth == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        pendingCounters.clear();
        // Tables made or changed inside the transaction are gone again, so what was kept about
        // them no longer holds.
        invalidateCatalogue();
    } else {
        // ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE then removes it. From
        // depth 3 this acts on vm_sp2 and leaves the outer levels untouched.
        const QByteArray sp = QStringLiteral("ROLLBACK TO vm_sp%1; RELEASE vm_sp%1").arg(transactionDepth).toUtf8();
        sqlite3_exec(db, sp.constData(), nullptr, nullptr, nullptr);
        invalidateCatalogue();
    }
}

} // namespace vm::db
