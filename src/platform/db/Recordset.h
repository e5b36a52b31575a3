#pragma once

#include "db/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vm::db {

struct Connection;
struct RecordsetData;

// The rows of a query, read whole when it opens (so that no lock is held while the program
// works on them), with a current record, and writes through it to the base table.
class Recordset
{
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    int recordCount() const; // rows not deleted
    int absolutePosition() const; // 0-based, -1 at BOF/EOF

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;
    int fieldIndex(const QString &name) const; // -1 when missing, matched without regard to case
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // The current record's values (3021 without one, 3265 for an unknown field).
    const Value &value(const QString &field) const;
    const Value &value(int index) const;
    const Value &operator[](const QString &field) const { return value(field); }

    // Writing: addNew or edit, setValue, then update (or cancelUpdate). After addNew, a field
    // numbered by the database already holds its number. After update the current record stays
    // where it was; the new row is added at the end of the rows.
    bool updatable() const;
    void addNew();
    void edit();
    void setValue(const QString &field, const Value &value);
    void update();
    void cancelUpdate();
    void deleteRecord();
    bool editing() const;

    // Binary fields in pieces.
    void appendChunk(const QString &field, const QByteArray &bytes);
    QByteArray getChunk(const QString &field, qint64 offset, qint64 size) const;
    qint64 fieldSize(const QString &field) const;

    // Table recordsets (Database::openTable): seek on a named index with "=", ">=", ">", "<=", "<".
    void setIndex(const QString &indexName);
    void seek(const QString &comparison, const std::vector<Value> &key);
    bool noMatch() const;

    void close();

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<RecordsetData> data);
    std::unique_ptr<RecordsetData> d;
};

} // namespace vm::db
