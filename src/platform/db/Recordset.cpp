/*
 * Moves a cursor over rows held in memory and puts an edit buffer between the caller and the base
 * table. Reads come from the loaded rows, or from the buffer while an edit is open; update hands
 * the buffer to RecordsetData::write and then drops it. Deleted rows stay in place under a mark,
 * so positions and rowids keep matching while moves skip them. Moving, deleting, seeking or
 * choosing an index discards an open edit without writing it.
 */
#include "db/Recordset.h"

#include "db/FieldRules.h"
#include "db/RecordsetData.h"

#include <sqlite3.h>

namespace vm::db {

namespace {

[[noreturn]] void unknownField(const QString &name)
{
    throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(name));
}

[[noreturn]] void notEditing()
{
    throw DbError(err::NotUpdatable, QStringLiteral("Aggiornamento o annullamento senza AddNew o Edit."));
}

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetData> data) : d(std::move(data)) {}

// A recordset that was closed, moved from or made without data has a null pointer here, which
// becomes a DbError before anything reads through it.
static RecordsetData &dataOf(const std::unique_ptr<RecordsetData> &d)
{
    if (!d)
        throw DbError(err::ObjectNotSet, QStringLiteral("Recordset chiuso."));
    return *d;
}

bool Recordset::eof() const
{
    const RecordsetData &r = dataOf(d);
    // With five rows loaded and all five deleted the count is 0, so eof and bof are both true
    // wherever the position stands.
    return r.rows - r.deletedCount == 0 || r.position >= r.rows;
}

bool Recordset::bof() const
{
    const RecordsetData &r = dataOf(d);
    return r.rows - r.deletedCount == 0 || r.position < 0;
}

void Recordset::moveFirst()
{
    RecordsetData &r = dataOf(d);
    cancelUpdate();
    r.position = 0;
    r.skipForward();
    // No live row was found: the position becomes -1, as load leaves it for an empty result.
    if (r.position >= r.rows)
        r.position = -1;
}

void Recordset::moveLast()
{
    RecordsetData &r = dataOf(d);
    cancelUpdate();
    // Without rows this is already -1, and when all rows are deleted skipBackward ends there too.
    r.position = r.rows - 1;
    r.skipBackward();
}

void Recordset::moveNext()
{
    RecordsetData &r = dataOf(d);
    // Tested before cancelUpdate, so that a refused move leaves an open edit as it is.
    if (eof())
        throw DbError(err::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    cancelUpdate();
    // From before the first row (-1) this reaches row 0; from the last live row it ends at r.rows,
    // where eof becomes true.
    ++r.position;
    r.skipForward();
}

void Recordset::movePrevious()
{
    RecordsetData &r = dataOf(d);
    if (bof())
        throw DbError(err::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    cancelUpdate();
    --r.position;
    r.skipBackward();
}

int Recordset::recordCount() const
{
    const RecordsetData &r = dataOf(d);
    return r.rows - r.deletedCount;
}

int Recordset::absolutePosition() const
{
    const RecordsetData &r = dataOf(d);
    if (!r.current())
        return -1;
    // Deleted rows are not counted: with row 1 deleted, the row stored at 3 has position 2. The
    // walk grows with the position.
    int n = 0;
    for (int i = 0; i < r.position; ++i)
        n += r.deleted[size_t(i)] ? 0 : 1;
    return n;
}

int Recordset::fieldCount() const { return dataOf(d).columns; }
QString Recordset::fieldName(int index) const { return dataOf(d).names.value(index); }
QStringList Recordset::fieldNames() const { return dataOf(d).names; }
int Recordset::fieldIndex(const QString &name) const { return dataOf(d).column(name); }

const Value &Recordset::value(int index) const
{
    const RecordsetData &r = dataOf(d);
    if (index < 0 || index >= r.columns)
        unknownField(QString::number(index));
    // During an edit the buffer answers, so a value just set reads back before update. That
    // reference lasts no longer than the edit, since cancelUpdate clears the buffer.
    if (r.mode != RecordsetData::EditMode::None)
        return r.buffer[size_t(index)];
    r.requireCurrent();
    return r.at(r.position, index);
}

const Value &Recordset::value(const QString &field) const
{
    const RecordsetData &r = dataOf(d);
    const int c = r.column(field);
    if (c >= 0 && r.mode == RecordsetData::EditMode::None && r.current())
        return r.at(r.position, c);
    if (c < 0) {
        // A field numbered by the database may be absent from the query's columns and so from the
        // buffer; its reserved number can still be read by name while the row is being added.
        if (r.mode == RecordsetData::EditMode::Adding) {
            for (const auto &[f, number] : r.reservedNumbers)
                if (r.tableInfo->fields[f].name.compare(field, Qt::CaseInsensitive) == 0)
                    return number;
        }
        unknownField(field);
    }
    return value(c);
}

bool Recordset::updatable() const { return dataOf(d).updatable; }
bool Recordset::editing() const { return dataOf(d).mode != RecordsetData::EditMode::None; }

void Recordset::addNew()
{
    RecordsetData &r = dataOf(d);
    // Asked for before cancelUpdate, so that a refusal leaves an earlier edit open. The lookup
    // also fills the columnFields, numberedFields and counterKeys that the loop below reads.
    const TableInfo &table = r.table();
    cancelUpdate();
    r.buffer.resize(size_t(r.columns)); // emptied by cancelUpdate: NULLs made in place
    r.dirty.assign(size_t(r.columns), 0);
    r.chunked.assign(size_t(r.columns), 0);
    // The database numbers the new row now, so that the number can be read before update.
    for (size_t i = 0; i < r.numberedFields.size(); ++i) {
        const FieldInfo &f = table.fields[r.numberedFields[i]];
        const Value number(static_cast<long long>(r.conn->reserveNumber(r.counterKeys[qsizetype(i)], table.name, f.name)));
        // A query may select the same field twice, so the search goes on after a match and each
        // such column gets the number.
        for (int c = 0; c < r.columns; ++c) {
            if (r.columnFields[size_t(c)] == &f)
                r.buffer[size_t(c)] = number;
        }
        r.reservedNumbers.emplace_back(r.numberedFields[i], number);
    }
    // Set once all numbers are reserved: if a reservation throws, the mode is still None and the
    // half-made buffer is not read.
    r.mode = RecordsetData::EditMode::Adding;
    r.setCount = 0;
}

void Recordset::edit()
{
    RecordsetData &r = dataOf(d);
    r.table();
    r.requireCurrent();
    cancelUpdate();
    const Value *row = r.values.row(r.position);
    // The row is copied, so cancelling leaves the loaded values untouched.
    r.buffer.assign(row, row + r.columns);
    r.dirty.assign(size_t(r.columns), 0);
    r.chunked.assign(size_t(r.columns), 0);
    r.mode = RecordsetData::EditMode::Editing;
    r.setCount = 0;
}

void Recordset::setValue(const QString &field, const Value &value)
{
    RecordsetData &r = dataOf(d);
    if (r.mode == RecordsetData::EditMode::None)
        notEditing();
    const int c = r.columnToSet(field);
    if (c < 0)
        unknownField(field);
    r.table();
    const FieldInfo *f = r.columnFields[size_t(c)];
    // A column that is no field of the base table, such as an expression, can be read but has
    // nowhere to be written.
    if (!f)
        throw DbError(err::ReadOnly, QStringLiteral("Il campo '%1' non può essere aggiornato.").arg(field));
    // The value is conformed before anything is stored, so a refused value changes neither the
    // buffer nor the dirty mark.
    putValue(r.buffer[size_t(c)], conformToField(*f, value));
    r.dirty[size_t(c)] = 1;
}

void Recordset::cancelUpdate()
{
    RecordsetData &r = dataOf(d);
    r.mode = RecordsetData::EditMode::None;
    r.buffer.clear();
    r.dirty.clear();
    r.chunked.clear();
    r.reservedNumbers.clear();
}

void Recordset::update()
{
    RecordsetData &r = dataOf(d);
    if (r.mode == RecordsetData::EditMode::None)
        notEditing();
    // When write throws, cancelUpdate below is not reached and this method leaves the edit open.
    r.write();
    cancelUpdate();
}

void Recordset::deleteRecord()
{
    RecordsetData &r = dataOf(d);
    const TableInfo &table = r.table();
    r.requireCurrent();
    cancelUpdate();
    r.conn->exec(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(quoteIdentifier(table.name)),
                 {Value(static_cast<long long>(r.rowids[size_t(r.position)]))});
    // Marked after the DELETE has succeeded. The position stays on the marked row, and moveNext
    // steps from there to the next live one.
    r.deleted[size_t(r.position)] = 1;
    ++r.deletedCount;
}

// On a field holding "xy", the pieces "ab" and "cd" make it "ab" and then "abcd". Each call passes
// the whole value so far through setValue again.
void Recordset::appendChunk(const QString &field, const QByteArray &bytes)
{
    RecordsetData &r = dataOf(d);
    if (r.mode == RecordsetData::EditMode::None)
        notEditing();
    const int c = r.column(field);
    if (c < 0)
        unknownField(field);
    // The first piece after edit or addNew replaces what the field held; the next ones add to it.
    QByteArray data = r.chunked[size_t(c)] ? r.buffer[size_t(c)].toBytes() : QByteArray();
    data.append(bytes);
    r.chunked[size_t(c)] = 1;
    setValue(field, Value(data));
}

QByteArray Recordset::getChunk(const QString &field, qint64 offset, qint64 size) const
{
    return value(field).toBytes().mid(offset, size);
}

qint64 Recordset::fieldSize(const QString &field) const
{
    const Value v = value(field);
    return v.isNull() ? 0 : v.toBytes().size();
}

void Recordset::setIndex(const QString &indexName)
{
    RecordsetData &r = dataOf(d);
    if (!r.isTable)
        throw DbError(err::NotUpdatable, QStringLiteral("Operazione non supportata per questo tipo di oggetto."));
    const TableInfo &table = r.table();
    for (const IndexDef &index : table.indexes) {
        if (index.name.compare(indexName, Qt::CaseInsensitive) != 0)
            continue;
        QStringList order;
        for (const QString &f : index.fieldList())
            order.append(quoteIdentifier(f));
        cancelUpdate();
        // Copied before loadTable, which drops the tableInfo that index and table refer to;
        // neither may be used afterwards.
        r.indexName = index.name;
        r.loadTable(order.join(u", ") + QStringLiteral(", _rowid_"));
        return;
    }
    throw DbError(err::ItemNotFound, QStringLiteral("'%1' non è un indice di questa tabella.").arg(indexName));
}

void Recordset::seek(const QString &comparison, const std::vector<Value> &key)
{
    RecordsetData &r = dataOf(d);
    if (!r.isTable || r.indexName.isEmpty())
        throw DbError(err::NotUpdatable, QStringLiteral("Operazione non supportata: nessun indice impostato."));
    const TableInfo &table = r.table();
    QStringList fields;
    for (const IndexDef &index : table.indexes)
        if (index.name == r.indexName)
            fields = index.fieldList();
    // A key may give just the leading fields of the index, but at least one.
    if (key.empty() || key.size() > size_t(fields.size()))
        throw DbError(err::TypeMismatch, QStringLiteral("Chiave di ricerca non valida."));
    // The operator goes into the SQL text as it stands, so nothing but these five passes.
    static const QStringList allowed = {QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"), QStringLiteral("<="), QStringLiteral("<")};
    if (!allowed.contains(comparison))
        throw DbError(err::TypeMismatch, QStringLiteral("Operatore di ricerca non valido: '%1'.").arg(comparison));
    cancelUpdate();
    QStringList left;
    QStringList marks;
    QStringList order;
    // The nearest row below a key is the greatest one, hence the reversed order: among 1, 3 and 5,
    // "<" with 4 finds 3, while ">" finds 5.
    const bool descending = comparison.startsWith(u'<');
    Params params;
    for (size_t i = 0; i < key.size(); ++i) {
        const FieldInfo *f = table.field(fields[qsizetype(i)]);
        left.append(quoteIdentifier(f ? f->name : fields[qsizetype(i)]));
        marks.append(QStringLiteral("?"));
        order.append(left.back() + (descending ? QStringLiteral(" DESC") : QString()));
        params.push_back(f ? conformToField(*f, key[i]) : key[i]);
    }
    // SQLite compares the row values from left to right as one key, so (2, 1) comes after (1, 9).
    const QString condition = QStringLiteral("(%1) %2 (%3)").arg(left.join(u", "), comparison, marks.join(u", "));
    const Value found = r.conn->scalar(QStringLiteral("SELECT _rowid_ FROM %1 WHERE %2 ORDER BY %3, _rowid_ LIMIT 1")
                                           .arg(quoteIdentifier(table.name), condition, order.join(u", ")),
                                       params);
    r.noMatch = found.isNull();
    if (r.noMatch) {
        r.position = r.rows; // no current record
        return;
    }
    const std::int64_t rowid = found.toLong();
    auto locate = [&] {
        for (int i = 0; i < r.rows; ++i) {
            if (r.rowids[size_t(i)] == rowid && !r.deleted[size_t(i)]) {
                r.position = i;
                return true;
            }
        }
        return false;
    };
    if (!locate()) {
        // Written since the table was read: read it again in index order.
        setIndex(r.indexName);
        locate();
    }
}

bool Recordset::noMatch() const { return dataOf(d).noMatch; }

void Recordset::close() { d.reset(); }

} // namespace vm::db
