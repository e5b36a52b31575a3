// Writing some fields of one row picked by its key, as a recordset's edit writes them, without
// reading the row first.

#include "db/Database.h"

#include "db/Connection.h"
#include "db/FieldRules.h"
#include "db/KeptPlans.h"

#include <sqlite3.h>

#include <algorithm>

namespace vm::db {

namespace {

// What a write of some fields by a key runs, worked out once for the table as it stands: the
// statement, and for each field named where its value goes (a field named twice takes its last
// value, as the edit buffer holds it).
struct KeyedPlan {
    std::shared_ptr<const TableInfo> info;
    QStringList fields; // as named; held, so that their characters stay theirs
    QString sql;
    std::vector<const FieldInfo *> fieldOf; // of each field named
    std::vector<const FieldInfo *> written; // each field once, in the statement's order
    std::vector<std::size_t> boundFrom;     // the field named whose value each of them takes
    mutable Connection::StatementHandle statement;
};

std::shared_ptr<const KeyedPlan> planOf(Connection &c, const QString &table, const QString &keyField, const QStringList &fields,
                                        std::size_t values)
{
    std::shared_ptr<const TableInfo> info = c.tableInfo(table);
    const QString name = QStringLiteral("updateByKey\n") + table + u'\n' + keyField;
    if (auto plan = KeptPlans<KeyedPlan>::find(c, name, info, fields, values))
        return plan;
    const FieldInfo *keyInfo = info->field(keyField);
    if (!keyInfo)
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(keyField));
    if (qsizetype(values) != fields.size())
        throw makeError(err::UnknownField, QStringLiteral("Parametri insufficienti. Previsti %1, forniti %2.").arg(fields.size()).arg(values));
    auto plan = std::make_shared<KeyedPlan>();
    const QString where = QStringLiteral(" WHERE ") + quoteIdentifier(keyInfo->name) + QStringLiteral(" = ?");
    if (fields.isEmpty()) {
        plan->sql = QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(info->name) + where;
    } else {
        plan->sql = QStringLiteral("UPDATE ") + quoteIdentifier(info->name) + QStringLiteral(" SET ");
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const FieldInfo *f = info->field(fields[i]);
            if (!f)
                throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(fields[i]));
            plan->fieldOf.push_back(f);
            if (const auto before = std::find(plan->written.begin(), plan->written.end(), f); before != plan->written.end()) {
                plan->boundFrom[size_t(before - plan->written.begin())] = size_t(i);
                continue;
            }
            plan->sql += (plan->written.empty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(f->name) + QStringLiteral(" = ?");
            plan->written.push_back(f);
            plan->boundFrom.push_back(size_t(i));
        }
        plan->sql += where;
    }
    plan->info = std::move(info);
    plan->fields = fields;
    KeptPlans<KeyedPlan>::keep(c, name, plan);
    return plan;
}

} // namespace

int Database::updateByKey(const QString &table, const QString &keyField, const Value &key, const QStringList &fields,
                          std::vector<Value> &values) const
{
    Connection &c = conn();
    const std::shared_ptr<const KeyedPlan> plan = planOf(c, table, keyField, fields, values.size());
    if (fields.isEmpty())
        return int(c.scalar(plan->sql, {key}).toLong());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = conformToField(*plan->fieldOf[i], values[i]);
    sqlite3_stmt *s = c.prepare(plan->sql, plan->statement);
    try {
        int mark = 0;
        for (const size_t from : plan->boundFrom)
            c.bindValue(s, ++mark, values[from]);
        c.bindValue(s, ++mark, key);
        c.run(s);
    } catch (...) {
        c.release(s);
        throw;
    }
    c.release(s);
    const int rows = sqlite3_changes(c.db);
    // A number written by hand into a numbered field moves the numbering past it.
    for (size_t i = 0; i < plan->written.size(); ++i)
        if (rows > 0 && plan->written[i]->autoNumber && !values[plan->boundFrom[i]].isNull())
            c.noteExplicitNumber(plan->info->name, plan->written[i]->name, values[plan->boundFrom[i]].toLong());
    return rows;
}

} // namespace vm::db
