// Writing a recordset's row to its table: the statement for the fields set, kept while the same
// fields are written, and the row kept as written.

#include "db/RecordsetData.h"

#include <sqlite3.h>

#include <memory>

namespace vm::db {

namespace {

// The text of a new row's write of some fields of a table, worked out from the table's
// description once for each set of fields written and kept with the schema: the recordsets opened
// one after the other to add rows to one table (a document's instalments) write the same fields.
constexpr qsizetype kKeptWriteTexts = 1024;
struct WriteText {
    std::shared_ptr<const TableInfo> info; // the description it was worked out from
    QString sql;
};

QString writeText(const TableInfo &info, bool adding, const std::vector<const Value *> &fieldValues)
{
    const size_t fieldCount = size_t(info.fields.size());
    QStringList written;
    for (size_t f = 0; f < fieldCount; ++f)
        if (fieldValues[f])
            written.append(quoteIdentifier(info.fields[qsizetype(f)].name));
    if (adding && written.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(info.name));
    if (adding) {
        QStringList marks;
        for (qsizetype i = 0; i < written.size(); ++i)
            marks.append(QStringLiteral("?"));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdentifier(info.name), written.join(u", "), marks.join(u", "));
    }
    QStringList sets;
    for (const QString &c : std::as_const(written))
        sets.append(c + QStringLiteral(" = ?"));
    return written.isEmpty() ? QString() : QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?").arg(quoteIdentifier(info.name), sets.join(u", "));
}

} // namespace

void RecordsetData::write()
{
    const TableInfo &info = table();
    const bool adding = mode == EditMode::Adding;
    const size_t fieldCount = size_t(info.fields.size());
    // Which fields this write sets: the changed ones, and on a new row its numbers too; each
    // given the value it is written with, where it lies.
    signature.assign(fieldCount + 1, '0');
    signature[0] = adding ? 'A' : 'E';
    fieldValues.assign(fieldCount, nullptr);
    bool explicitNumber = false;
    for (int c = 0; c < columns; ++c) {
        const FieldInfo *f = columnFields[size_t(c)];
        if (!f || !dirty[size_t(c)] || fieldValues[size_t(f->ordinal)])
            continue;
        signature[size_t(f->ordinal) + 1] = '1';
        fieldValues[size_t(f->ordinal)] = &buffer[size_t(c)];
        explicitNumber = explicitNumber || (f->autoNumber && !buffer[size_t(c)].isNull());
    }
    if (adding) {
        for (const auto &[f, number] : reservedNumbers) {
            if (fieldValues[size_t(f)])
                continue;
            signature[size_t(f) + 1] = '1';
            fieldValues[size_t(f)] = &number;
        }
    }
    if (signature != lastSignature) {
        if (adding) {
            // Kept by the table's name and the fields written; used only with the very description
            // the marks refer to (the same table made again may hold its fields in other places).
            const QString name = QStringLiteral("recordsetWrite\n") + info.name + u'\n'
                                 + QLatin1StringView(signature.data(), qsizetype(signature.size()));
            const auto found = conn->schemaKept.constFind(name);
            const WriteText *kept = found == conn->schemaKept.cend() ? nullptr : static_cast<const WriteText *>(found->get());
            if (kept && kept->info.get() == &info) {
                lastSql = kept->sql;
            } else {
                lastSql = writeText(info, true, fieldValues);
                if (tableInfo.get() == &info && conn->schemaKept.size() < kKeptWriteTexts)
                    conn->schemaKept.insert(name, std::make_shared<const WriteText>(WriteText{tableInfo, lastSql}));
            }
        } else {
            lastSql = writeText(info, false, fieldValues);
        }
        lastSignature = signature;
        lastStatement = nullptr;
    }
    std::int64_t rowid = 0;
    if (adding || !lastSql.isEmpty()) {
        // The statement the connection keeps for this write, found again only when the
        // connection has let its statements go or another run of it is under way.
        sqlite3_stmt *s = lastStatement;
        if (!s || lastStatementGeneration != conn->statementsGeneration || sqlite3_stmt_busy(s)) {
            s = conn->prepare(lastSql);
            const bool keptByConnection = conn->kept.contains(s);
            lastStatement = keptByConnection ? s : nullptr;
            lastStatementGeneration = conn->statementsGeneration;
        }
        try {
            int mark = 0;
            for (const Value *v : fieldValues)
                if (v)
                    conn->bindValue(s, ++mark, *v);
            if (!adding)
                conn->bindValue(s, ++mark, Value(static_cast<long long>(rowids[size_t(position)])));
            conn->run(s);
        } catch (...) {
            conn->release(s);
            throw;
        }
        if (s == lastStatement)
            sqlite3_reset(s); // the connection's, kept
        else
            conn->release(s);
        if (adding)
            rowid = sqlite3_last_insert_rowid(conn->db);
    }
    // A number written by hand into a numbered field moves the numbering past it.
    if (explicitNumber) {
        for (int c = 0; c < columns; ++c) {
            const FieldInfo *f = columnFields[size_t(c)];
            if (f && f->autoNumber && dirty[size_t(c)] && !buffer[size_t(c)].isNull())
                conn->noteExplicitNumber(info.name, f->name, buffer[size_t(c)].toLong());
        }
    }
    // The row as written, its values moved from the buffer, which is emptied next.
    if (adding) {
        constexpr qsizetype kTextInBlocks = 1024;
        Value *row = columns > 0 ? values.append() : nullptr;
        for (int c = 0; c < columns; ++c) {
            Value &v = buffer[size_t(c)];
            if (v.kind() == Value::Kind::Text) {
                const QString text = v.toString();
                if (!text.isEmpty() && text.size() <= kTextInBlocks) {
                    putValue(row[c], Value(addedTexts.add(text)));
                    continue;
                }
            }
            putValue(row[c], std::move(v));
        }
        rowids.push_back(rowid);
        deleted.push_back(0);
        ++rows;
    } else {
        std::move(buffer.begin(), buffer.end(), values.row(position));
    }
}

} // namespace vm::db
