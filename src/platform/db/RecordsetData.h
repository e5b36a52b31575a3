#pragma once

// Internal to the data-access layer: the rows and state behind a Recordset.

#include "db/Connection.h"
#include "db/RowBlock.h"
#include "db/TextBlocks.h"
#include "db/Value.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace vm::db {

// A value put in its place: made there from the one given, the one it replaces gone first.
inline void putValue(Value &place, Value &&value) noexcept
{
    std::destroy_at(&place);
    ::new (static_cast<void *>(&place)) Value(std::move(value));
}

struct RecordsetData {
    enum class EditMode { None, Adding, Editing };

    static std::unique_ptr<RecordsetData> query(const std::shared_ptr<Connection> &conn, const QString &sql,
                                                const std::vector<Value> &params);
    static std::unique_ptr<RecordsetData> table(const std::shared_ptr<Connection> &conn, const QString &table);
    // The rows of a query in one block (Database::readRows).
    static RowBlock block(Connection &conn, const QString &sql, const std::vector<Value> &params);
    // The values of a query of whole numbers, row after row in one list (Database::readIntegers).
    static std::vector<std::int64_t> integers(Connection &conn, const QString &sql, const std::vector<Value> &params);
    // The statement for a query and what the query is, worked out at its first run.
    struct Prepared {
        sqlite3_stmt *statement;
        std::shared_ptr<const Connection::QueryShape> shape;
    };
    static Prepared prepared(Connection &conn, const QString &sql);

    std::shared_ptr<Connection> conn;

    // Columns.
    QStringList names;
    QStringList originNames; // the base table's field behind each column, "" for expressions
    QHash<QString, int> exactNames;
    QHash<QString, int> lowerNames;
    int columns = 0;

    // Rows, read whole, with each row's rowid when the rows are updatable.
    RowValues values;
    std::vector<std::int64_t> rowids;
    std::vector<char> deleted;
    int rows = 0;
    int deletedCount = 0;
    int position = -1; // -1 before the first row, rows after the last

    // Writing.
    QString baseTable;
    std::shared_ptr<const TableInfo> tableInfo;
    bool updatable = false;
    EditMode mode = EditMode::None;
    std::vector<Value> buffer;
    std::vector<char> dirty;
    std::vector<char> chunked;
    // Numbers the database gave the new row, by position in the table's fields.
    std::vector<std::pair<int, Value>> reservedNumbers;
    // Per column, the table field behind it (null for expressions); filled with tableInfo.
    std::vector<const FieldInfo *> columnFields;
    std::vector<int> numberedFields; // positions in tableInfo->fields
    QStringList counterKeys;         // one per numbered field
    // The last write statement, reused while the same fields are written: which fields it sets
    // (a mark per field of the table after the kind of write), its text, and the connection's
    // prepared statement for it while the connection keeps that.
    std::vector<char> signature;
    std::vector<char> lastSignature;
    QString lastSql;
    sqlite3_stmt *lastStatement = nullptr;
    std::uint64_t lastStatementGeneration = 0;
    // Per field of the table, the value this write gives it (none when it leaves the field).
    std::vector<const Value *> fieldValues;
    // The short texts of the rows added, in blocks as the texts read are: each row's own texts
    // are let go as it is written, and the rows kept take no allocation each.
    TextBlocks addedTexts;

    // Table recordsets.
    bool isTable = false;
    QString indexName;
    bool noMatch = false;

    // A column by name, -1 when missing; the names a loop reads over and over are found at once.
    int column(const QString &name) const
    {
        const NameSlot &slot = nameCache[homeSlot(name)];
        if (slot.column >= 0 && slot.name.constData() == name.constData() && slot.name.size() == name.size() && !name.isEmpty())
            return slot.column;
        return columnLookedUp(name);
    }
    int columnLookedUp(const QString &name) const;
    static std::size_t homeSlot(const QString &name)
    {
        // Names are often allocated at regular distances: a multiplicative hash spreads them.
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(name.constData())) * 0x9E3779B97F4A7C15ull) >> (64 - kNameCacheBits));
    }
    // Loops read the same few names over and over: a small cache keyed by where the name's
    // characters are. Each entry keeps a copy of the name it was made for, so that those
    // characters can neither be freed and reused for another name nor change while it is there.
    struct NameSlot {
        QString name;
        int column = -1;
    };
    static constexpr int kNameCacheBits = 6;
    mutable std::array<NameSlot, std::size_t(1) << kNameCacheBits> nameCache{};
    // The fields a write sets, in the order the write before set them: a loop writing row after
    // row names them in the same order, and each is found at once. Each entry keeps a copy of
    // the name, as the name cache does.
    int columnToSet(const QString &name)
    {
        if (setCount < setOrder.size()) {
            const NameSlot &slot = setOrder[setCount];
            if (slot.name.constData() == name.constData() && slot.name.size() == name.size() && !name.isEmpty()) {
                ++setCount;
                return slot.column;
            }
        }
        return columnToSetLookedUp(name);
    }
    int columnToSetLookedUp(const QString &name);
    std::vector<NameSlot> setOrder;
    std::size_t setCount = 0;
    // Writes the row being added or edited (RecordsetWrite.cpp) and keeps it as written; the
    // caller then ends the edit.
    void write();
    const TableInfo &table() { return updatable && tableInfo ? *tableInfo : tableFound(); }
    const TableInfo &tableFound();
    // The columns of a prepared statement from its column `first` on.
    static Connection::QueryShape describe(sqlite3_stmt *statement, int first);
    void load(sqlite3_stmt *statement, int firstValueColumn, bool withRowid, const Connection::QueryShape &shape);
    void loadTable(const QString &orderBy);
    bool current() const { return position >= 0 && position < rows && !deleted[size_t(position)]; }
    void requireCurrent() const;
    const Value &at(int row, int col) const { return values.row(row)[col]; }
    Value &at(int row, int col) { return values.row(row)[col]; }
    void skipForward();
    void skipBackward();
};

} // namespace vm::db
