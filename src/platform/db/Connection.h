#pragma once

// Internal to the data-access layer: one SQLite connection and what the layer keeps beside it.

#include "db/ArchiveStamp.h"
#include "db/DbError.h"
#include "db/DistinctValues.h"
#include "db/Schema.h"
#include "db/Value.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace vm::db {

class TextBlocks;
class UseLock;
struct FileLockState;

// A table as the catalogue describes it.
struct TableInfo {
    QString name;
    QList<FieldInfo> fields;
    QHash<QString, int> byLowerName; // field name (lower case) -> position in fields
    QList<IndexDef> indexes;
    QHash<QString, QString> sqlIndexNames; // index name (lower case) -> SQLite index name
    bool catalogued = false;

    const FieldInfo *field(const QString &name) const;
};

struct Connection {
    ~Connection();

    sqlite3 *db = nullptr;
    QString path;
    // Other programs see that this one has the archive open; released after the archive closes.
    std::shared_ptr<UseLock> useLock;
    bool shared = true;
    int transactionDepth = 0;
    // The archive's version as the write under way found it (-1: not read in it): no other
    // connection commits while this one holds its write.
    std::int64_t writeDataVersion = -1;
    // A read snapshot (ReadSnapshot) holds the engine's transaction, outside any of ours.
    bool readSnapshot = false;
    // The transaction under way writes private work tables only: a write to the archive in it
    // fails its commit.
    bool privateWork = false;

    // Prepared statements by SQL text, reused while not busy; and the same statements, to tell
    // one of them from a statement prepared for one run.
    QHash<QString, sqlite3_stmt *> statements;
    QSet<sqlite3_stmt *> kept;
    // Moves on each time the kept statements are finalized: a statement held since an earlier
    // value is no longer there.
    std::uint64_t statementsGeneration = 0;
    // A kept statement found again without its text: good while the connection keeps the
    // statements it kept when it was found and no run of it is under way.
    struct StatementHandle {
        sqlite3_stmt *statement = nullptr;
        std::uint64_t generation = 0;
    };
    // Catalogue cache, valid while the schema does not change.
    int schemaCookie = -1;
    // The schema was found as the cache has it inside the transaction under way, and nothing run
    // since could change it: no other connection can while this one holds its lock, and each
    // statement of this one that may (anything but a read or a row written) clears it, as does the
    // end of the transaction.
    bool schemaSure = false;
    QHash<QString, std::shared_ptr<const TableInfo>> tables;
    // What a recordset's query is, worked out at its first run and valid with the schema: the
    // statement run for it (with the rowid read first when its rows can be written back), the
    // table they are written to, and its columns.
    struct QueryShape {
        QString sql;
        QString baseTable; // none: read only
        QStringList names;
        QStringList originNames; // the base table's field behind each column, "" for expressions
        QHash<QString, int> exactNames;
        QHash<QString, int> lowerNames;
        std::vector<int> hints;
        // The statement kept for `sql` when it was last prepared.
        mutable StatementHandle statement;
    };
    QHash<QString, std::shared_ptr<const QueryShape>> shapes;
    // What the layers built from the schema (Database::keptWithSchema), valid with it.
    QHash<QString, std::shared_ptr<const void>> schemaKept;
    // Numbers handed out by the database inside the current transaction, written back at commit.
    QHash<QString, std::int64_t> pendingCounters;

    // What tells that the archive may have changed since (ArchiveStamp): the writes of other
    // connections (data_version), the rows this one has written, and what it took back or
    // found changed in the schema (forgotten).
    using DataStamp = ArchiveStamp;
    DataStamp dataStamp();
    // This connection among all those the process opened: a stamp is of one connection.
    const std::uint64_t serial = nextSerial();
    // Moves on at every transaction taken back (by this layer or by the engine after a failure)
    // and every schema change found: what was read before may not read so now.
    std::int64_t forgotten = 0;
    static std::uint64_t nextSerial();
    void watchRollbacks();
    // The lists of distinct values read while the archive stood as the stamp says.
    struct KeptList {
        DistinctValues request;
        DataStamp stamp;
        std::vector<Value> values;
    };
    std::vector<KeptList> distinctLists;
    // What the layers above built from the rows, by name, with the stamp it was built at; and
    // what they built from some tables' rows, with those tables' change marks (ChangeMarks) and
    // the stamp at which the marks were last found as they were.
    struct KeptData {
        DataStamp stamp;
        std::shared_ptr<const void> data;
        QStringList tables;
        std::vector<std::int64_t> marks;
    };
    QHash<QString, KeptData> keptData;
    QHash<QString, KeptData> markedData;

    // Waiting for a lock held elsewhere: up to lockWait, or briefly while the error routine retries
    // a statement that failed for one. The failures are known per archive file, to every
    // connection of the process: a retry often opens a connection of its own.
    static const std::chrono::milliseconds kLockWait;
    std::chrono::milliseconds lockWait = kLockWait;
    std::chrono::steady_clock::time_point lockWaitStarted;
    std::shared_ptr<FileLockState> fileLocks;
    std::chrono::steady_clock::time_point lastCommit;
    void installLockWait();
    void noteLockFailure();
    void noteCommit();
    void yieldAfterCommit() const;

    sqlite3_stmt *prepare(const QString &sql);
    // The same, through `handle` while it holds the kept statement, which it is set to hold.
    sqlite3_stmt *prepare(const QString &sql, StatementHandle &handle);
    // Lets every kept statement go (those running now when they are released).
    void forgetStatements();
    void release(sqlite3_stmt *statement);
    void bind(sqlite3_stmt *statement, const std::vector<Value> &params);
    // One value for the "?" numbered `index` (from 1).
    void bindValue(sqlite3_stmt *statement, int index, const Value &value);
    // One step of a statement: SQLITE_ROW, SQLITE_DONE or the failure (not thrown).
    int step(sqlite3_stmt *statement);
    // Steps a statement to its end; throws on failure.
    void run(sqlite3_stmt *statement);
    // Runs a prepared statement with `params`, handing each row to `row`, and releases it; throws
    // the engine's failure on any row.
    void eachRow(sqlite3_stmt *statement, const std::vector<Value> &params, const std::function<void(sqlite3_stmt *)> &row);
    void exec(const QString &sql, const std::vector<Value> &params = {});
    Value scalar(const QString &sql, const std::vector<Value> &params = {});

    [[noreturn]] void fail(int rc, const QString &context = QString());

    std::shared_ptr<const TableInfo> tableInfo(const QString &table);
    // Reads the schema's version and forgets what was built from an older one; once inside a
    // transaction while the schema cannot have changed since (schemaSure).
    void checkSchema();
    // What running `statement` to its end or failure leaves of schemaSure.
    void noteStatementEnd(sqlite3_stmt *statement);
    void invalidateCatalogue();
    bool tableExists(const QString &table);

    // `onlyPrivate`: the outermost transaction writes only this connection's private work tables,
    // so it begins as a reader of the archive (Transaction::Scope::PrivateWork).
    void begin(bool onlyPrivate = false);
    void commit();
    void rollback();

    // Numbers for fields numbered by the database.
    std::int64_t reserveNumber(const QString &table, const QString &field);
    std::int64_t reserveNumber(const QString &key, const QString &table, const QString &field);
    static QString counterKey(const QString &table, const QString &field);
    void noteExplicitNumber(const QString &table, const QString &field, std::int64_t value);
    void flushCounters();

    static Value readColumn(sqlite3_stmt *statement, int column, int kindHint);
    // A value of a row; texts go into `texts` when given.
    static Value readValue(sqlite3_value *value, int kindHint, TextBlocks *texts);
    static int kindHint(const char *declaredType);
};

DbError makeError(int number, const QString &description);
// 3051: the file cannot be opened, for another program holds it exclusively or for its permissions.
DbError notAccessible(const QString &path);
QString quoteIdentifier(const QString &name);
// Whether two lists name the same fields letter for letter; a name sharing its characters with
// the other is not read.
bool sameNames(const QStringList &a, const QStringList &b);
QString declaredType(const FieldDef &field);

} // namespace vm::db
