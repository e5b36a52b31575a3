#pragma once

// Internal to the data-access layer: the rows and state behind a Recordset.

#include "db/Connection.h"
#include "db/Value.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace vm::db {

struct RecordsetData {
    enum class EditMode { None, Adding, Editing };

    static std::unique_ptr<RecordsetData> query(const std::shared_ptr<Connection> &conn, const QString &sql,
                                                const std::vector<Value> &params);
    static std::unique_ptr<RecordsetData> table(const std::shared_ptr<Connection> &conn, const QString &table);

    std::shared_ptr<Connection> conn;

    // Columns.
    QStringList names;
    QStringList originNames; // the base table's field behind each column, "" for expressions
    QHash<QString, int> exactNames;
    QHash<QString, int> lowerNames;
    int columns = 0;

    // Rows, read whole: values row after row, with each row's rowid when the rows are updatable.
    // A deque: rows added by addNew never move the ones there, so a value the caller holds stays.
    std::deque<Value> values;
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
    // The last write statement, reused while the same fields are written.
    QByteArray lastSignature;
    QString lastSql;

    // Table recordsets.
    bool isTable = false;
    QString indexName;
    bool noMatch = false;

    int column(const QString &name) const;
    // Loops read the same few names over and over: a small cache keyed by where the name's
    // characters are. Each entry keeps a copy of the name it was made for, so that those
    // characters can neither be freed and reused for another name nor change while it is there.
    struct NameSlot {
        QString name;
        int column = -1;
    };
    static constexpr int kNameCacheBits = 6;
    mutable std::array<NameSlot, std::size_t(1) << kNameCacheBits> nameCache{};
    const TableInfo &table();
    void load(sqlite3_stmt *statement, int firstValueColumn, bool withRowid);
    void loadTable(const QString &orderBy);
    bool current() const { return position >= 0 && position < rows && !deleted[size_t(position)]; }
    void requireCurrent() const;
    const Value &at(int row, int col) const { return values[size_t(row) * size_t(columns) + size_t(col)]; }
    Value &at(int row, int col) { return values[size_t(row) * size_t(columns) + size_t(col)]; }
    void skipForward();
    void skipBackward();
};

} // namespace vm::db
