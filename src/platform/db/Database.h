#pragma once

#include "db/ArchiveStamp.h"
#include "db/DbError.h"
#include "db/DistinctValues.h"
#include "db/Recordset.h"
#include "db/RowBlock.h"
#include "db/Schema.h"
#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vm::db {

struct Connection;

// What Database::columnTexts leaves out of the column it reads.
enum class SkipTexts { None, Null, Empty };

// An open archive. Handles to the same file share one connection in the process, so an
// operation that "opens its own connection" joins a transaction that is under way; reads outside
// a transaction always see committed data. Every value reaches SQL as a bound parameter.
// Failures throw DbError with the old engine's numbers.
class Database
{
public:
    Database() = default;

    // Opens an existing archive: 3024 when the file is missing, 3044 when its folder is missing,
    // 3051 when its permissions keep this user out, 3343 when the file is not an archive.
    static Database open(const QString &path);
    // A connection of its own, not shared with the rest of the process (a second workstation).
    static Database openSeparate(const QString &path);
    // Creates a new empty archive: 3204 when the file exists, 3044 when its folder is missing,
    // 3051 when this user may not write in the folder.
    static Database create(const QString &path);
    // Writes a compacted copy of an archive to a new file: 3204 when the target exists, 3051 when
    // it cannot be written there.
    static void compact(const QString &sourcePath, const QString &targetPath);
    // Whether another program holds the file open: a program of any computer sharing its folder
    // that has it open as an archive (each program holds a record lock on the file
    // "<archive>-lock" beside every archive it has open), or another process of this computer
    // that has the file itself open. This program's own use does not count.
    static bool isFileInUseByOtherProcess(const QString &path);
    // Whether a commit waits until the disk holds it: on unless turned off, for the connections
    // opened after. Only test programs turn it off, for archives they throw away; the program
    // never does.
    static void setDurableWrites(bool durable);

    bool isOpen() const { return bool(m_conn); }
    void close() { m_conn.reset(); }
    QString path() const;

    // How long a statement waits for a lock held elsewhere before it fails with 3260: half a second
    // unless set (the retries of the error routine that follow a failure wait 50 ms each).
    void setBusyTimeout(int milliseconds) const;

    // A dynaset: the rows of a query, updatable when they come from one table.
    Recordset openRecordset(const QString &sql, const Params &params = {}) const;
    // The rows of a query read whole into one block, for a reader that only keeps their values.
    RowBlock readRows(const QString &sql, const Params &params = {}) const;
    // The values of a query whose columns are all whole numbers, row after row in one list, no
    // value made for each (the readers of many rows of day numbers and counts).
    std::vector<std::int64_t> readIntegers(const QString &sql, const Params &params = {}) const;
    // A table recordset, for seek on a named index.
    Recordset openTable(const QString &table) const;
    // Runs a statement; returns the number of rows it changed.
    int execute(const QString &sql, const Params &params = {}) const;
    // The first column of the first row, or NULL.
    Value scalar(const QString &sql, const Params &params = {}) const;
    // Writes `fields` of the row whose `keyField` holds `key`, each taken as a recordset's edit
    // takes it (made the field's kind, with the same refusals: the values come back so), through a
    // statement the connection keeps; nothing is read first. The rows written: 0 where no row has
    // that key (with no field named, the rows that have it).
    int updateByKey(const QString &table, const QString &keyField, const Value &key, const QStringList &fields,
                    std::vector<Value> &values) const;
    // Adds a row with `fields` set to `values`, as a recordset's new row adds it (addNew, the
    // fields set, update): each value made the field's kind, with the same refusals (the values
    // come back so); every numbered field of the table takes its next number as addNew takes it,
    // before the values, a field named or not (a number named stands and moves the numbering past
    // it). Through a statement the connection keeps.
    void insertRow(const QString &table, const QStringList &fields, std::vector<Value> &values) const;
    // The first column of every row as a text, in the rows' order (the lists the forms fill from
    // a query). A NULL reads as "" unless `skip` leaves it out; SkipTexts::Empty leaves out every
    // value that reads as "", NULLs and empty texts alike.
    QStringList columnTexts(const QString &sql, const Params &params = {}, SkipTexts skip = SkipTexts::None) const;
    // The distinct values of a field (the lists of the forms): through an index that begins with
    // the fields held equal and then the field, one step into the index a value, however many rows
    // hold each; without one, the rows are read. A list read outside a transaction is kept and
    // given again until the archive changes, here or at another workstation. 3265 for a field
    // the table lacks.
    std::vector<Value> distinctValues(const DistinctValues &request) const;
    // The same, as texts.
    QStringList distinctTexts(const DistinctValues &request) const;
    // Something worked out from the rows by `build`, kept under `name` with the connection and
    // given again until the archive changes, here or at another workstation. Inside a transaction
    // it is built each time and not kept.
    template <typename T>
    std::shared_ptr<const T> kept(const QString &name, const std::function<T()> &build) const
    {
        return std::static_pointer_cast<const T>(
            keptData(name, [&build]() -> std::shared_ptr<const void> { return std::make_shared<const T>(build()); }));
    }

    // The same, kept until one of `tables` changes, here or at another workstation, as their
    // change marks tell (ChangeMarks): a write to any other table leaves it kept. Where one of
    // them has no mark, it is kept as kept() keeps it.
    template <typename T>
    std::shared_ptr<const T> keptWhile(const QString &name, const QStringList &tables, const std::function<T()> &build) const
    {
        return std::static_pointer_cast<const T>(
            markedData(name, tables, [&build]() -> std::shared_ptr<const void> { return std::make_shared<const T>(build()); }));
    }

    // Something worked out from the archive's tables, indexes and triggers by `build`, kept
    // under `name` with the connection until they change, here or at another workstation.
    template <typename T>
    std::shared_ptr<const T> keptWithSchema(const QString &name, const std::function<T()> &build) const
    {
        return std::static_pointer_cast<const T>(
            schemaKeptData(name, [&build]() -> std::shared_ptr<const void> { return std::make_shared<const T>(build()); }));
    }

    // Table definitions. Each step fails on its own: 3010 table exists, 3191 field exists,
    // 3284 index exists, 3283 second primary index, 3022 a unique index the rows violate,
    // 3078 no such table.
    QStringList tableNames() const;
    bool tableExists(const QString &table) const;
    void createTable(const QString &table, const FieldDef &firstField) const;
    void appendField(const QString &table, const FieldDef &field) const;
    void appendIndex(const QString &table, const IndexDef &index) const;
    // Removes an index the table has: 3265 when it has none of that name.
    void removeIndex(const QString &table, const QString &index) const;
    void widenTextField(const QString &table, const QString &field, int size) const;
    QList<FieldInfo> fields(const QString &table) const;
    std::optional<FieldInfo> field(const QString &table, const QString &name) const;
    QList<IndexDef> indexes(const QString &table) const;
    // From now on this process reads and writes its own rows of a work table (the print tables
    // that every workstation fills before a print): a private table of the same layout shadows
    // the shared one for this connection, which other workstations never see.
    void usePrivateWorkTable(const QString &table) const;

    // Transactions (prefer the Transaction guard). The outermost one starts as a writer.
    void beginTransaction() const;
    // The same for work on private work tables only (Transaction::Scope::PrivateWork).
    void beginPrivateWork() const;
    void commit() const;
    void rollback() const;
    bool inTransaction() const;

    // Where the archive stands now for this connection (ArchiveStamp): a reading made at an equal
    // stamp reads as the archive does.
    ArchiveStamp stamp() const;
    // Whether nothing was written to the archive, here or elsewhere, nothing taken back and no
    // table changed since `stamp`, a stamp of this connection.
    bool unchangedSince(const ArchiveStamp &stamp) const;

    bool operator==(const Database &other) const { return m_conn == other.m_conn; }

    friend class ReadSnapshot;

private:
    explicit Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}
    Connection &conn() const;
    std::shared_ptr<const void> keptData(const QString &name, const std::function<std::shared_ptr<const void>()> &build) const;
    std::shared_ptr<const void> markedData(const QString &name, const QStringList &tables,
                                           const std::function<std::shared_ptr<const void>()> &build) const;
    std::shared_ptr<const void> schemaKeptData(const QString &name, const std::function<std::shared_ptr<const void>()> &build) const;

    std::shared_ptr<Connection> m_conn;
};

// Runs a write operation in one transaction: rolls back unless commit() is reached.
class Transaction
{
public:
    enum class Scope {
        Archive,
        // The operation writes only the connection's private work tables (a print's rows): it
        // reads the archive as one moment under a shared lock and takes no write lock on it, so
        // that other workstations begin their writes meanwhile. A write to the archive in it fails
        // its commit, which takes it all back. Inside a transaction under way it is part of that one.
        PrivateWork,
    };
    explicit Transaction(const Database &db, Scope scope = Scope::Archive);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database m_db;
    bool m_done = false;
};

// Reads made while it lives see the archive as it stood at the first of them, under one shared
// lock taken once: a screen read in several statements shows one moment. Inside a transaction it
// does nothing; a transaction begun while it lives ends it.
class ReadSnapshot
{
public:
    explicit ReadSnapshot(const Database &db);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

private:
    Database m_db;
    bool m_began = false;
};

// LIKE patterns from the operator's text: the wildcards % and _ and the escape character are
// escaped; use the result with "LIKE ? ESCAPE '\'".
QString likeEscape(const QString &userText);
QString likeContains(const QString &userText);
QString likeStartsWith(const QString &userText);

// The clause that keeps the first `rows` rows of a query, written after its ORDER BY: the one
// place where the engine's way of bounding a selection is spelled.
QString firstRowsClause(int rows);

// A text expression compared character for character, letter case and trailing blanks counting,
// for a GROUP BY or ORDER BY that must keep apart texts the archive's comparison takes as one:
// the one place where the engine's way of asking it is spelled.
QString exactText(const QString &expression);

} // namespace vm::db
