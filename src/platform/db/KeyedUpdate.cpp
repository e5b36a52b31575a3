// Writing some fields of one row picked by its key, as a recordset's edit writes them, without
// reading the row first.

#include "db/Database.h"

#include "db/Connection.h"
#include "db/FieldRules.h"

#include <sqlite3.h>

#include <algorithm>

namespace vm::db {

int Database::updateByKey(const QString &table, const QString &keyField, const Value &key, const QStringList &fields,
                          std::vector<Value> &values) const
{
    Connection &c = conn();
    const std::shared_ptr<const TableInfo> info = c.tableInfo(table);
    const FieldInfo *keyInfo = info->field(keyField);
    if (!keyInfo)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(keyField));
    if (qsizetype(values.size()) != fields.size())
        throw makeError(err::UnknownField, QStringLiteral("Parametri insufficienti. Previsti %1, forniti %2.").arg(fields.size()).arg(values.size()));
    const QString where = QStringLiteral(" WHERE ") + quoteIdentifier(keyInfo->name) + QStringLiteral(" = ?");
    if (fields.isEmpty())
        return int(c.scalar(QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(info->name) + where, {key}).toLong());
    // Each field once, as the edit buffer holds it: a field named twice takes its last value.
    std::vector<const FieldInfo *> written;
    std::vector<const Value *> bound;
    written.reserve(values.size());
    bound.reserve(values.size());
    QString sql = QStringLiteral("UPDATE ") + quoteIdentifier(info->name) + QStringLiteral(" SET ");
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldInfo *f = info->field(fields[i]);
        if (!f)
            throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(fields[i]));
        values[size_t(i)] = conformToField(*f, values[size_t(i)]);
        if (const auto before = std::find(written.begin(), written.end(), f); before != written.end()) {
            bound[size_t(before - written.begin())] = &values[size_t(i)];
            continue;
        }
        sql += (written.empty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(f->name) + QStringLiteral(" = ?");
        written.push_back(f);
        bound.push_back(&values[size_t(i)]);
    }
    sql += where;
    sqlite3_stmt *s = c.prepare(sql);
    try {
        int mark = 0;
        for (const Value *v : bound)
            c.bindValue(s, ++mark, *v);
        c.bindValue(s, ++mark, key);
        c.run(s);
    } catch (...) {
        c.release(s);
        throw;
    }
    c.release(s);
    const int rows = sqlite3_changes(c.db);
    // A number written by hand into a numbered field moves the numbering past it.
    for (size_t i = 0; i < written.size(); ++i)
        if (rows > 0 && written[i]->autoNumber && !bound[i]->isNull())
            c.noteExplicitNumber(info->name, written[i]->name, bound[i]->toLong());
    return rows;
}

} // namespace vm::db
