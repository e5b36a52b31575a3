// Adding a row to a table as a recordset's new row adds it (addNew, the fields set, update),
// through a statement the connection keeps, without a recordset.

#include "db/Database.h"

#include "db/Connection.h"
#include "db/FieldRules.h"
#include "db/KeptPlans.h"

#include <sqlite3.h>

#include <algorithm>

namespace vm::db {

namespace {

// What adding a row with some fields named runs, worked out once for the table as it stands: the
// statement, where each value named goes (a field named twice takes its last value, as the edit
// buffer holds it), and the table's numbered fields, each given its next number unless named.
struct InsertPlan {
    std::shared_ptr<const TableInfo> info;
    QString sql;
    std::vector<const FieldInfo *> fieldOf;   // of each field named; nullptr for one the table has not
    std::vector<const FieldInfo *> written;   // each field named once, in the statement's order
    std::vector<std::size_t> boundFrom;       // the field named whose value each of them takes
    std::vector<const FieldInfo *> numbered;  // the table's numbered fields, in the table's order
    QStringList counterKeys;                  // one per numbered field
    std::vector<bool> numberNamed;            // whether a value is named for it
    QStringList fields;                       // as named; held, so that their characters stay theirs
    mutable Connection::StatementHandle statement;
};

std::shared_ptr<const InsertPlan> insertPlanOf(Connection &c, const QString &table, const QStringList &fields, std::size_t values)
{
    std::shared_ptr<const TableInfo> info = c.tableInfo(table);
    const QString name = QStringLiteral("insertRow\n") + table;
    if (auto plan = KeptPlans<InsertPlan>::find(c, name, info, fields, values))
        return plan;
    if (qsizetype(values) != fields.size())
        throw makeError(err::UnknownField, QStringLiteral("Parametri insufficienti. Previsti %1, forniti %2.").arg(fields.size()).arg(values));
    auto plan = std::make_shared<InsertPlan>();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // A field the table has not is refused when its value is taken, as the recordset refuses it.
        const FieldInfo *f = info->field(fields[i]);
        plan->fieldOf.push_back(f);
        if (!f)
            continue;
        if (const auto before = std::find(plan->written.begin(), plan->written.end(), f); before != plan->written.end()) {
            plan->boundFrom[size_t(before - plan->written.begin())] = size_t(i);
            continue;
        }
        plan->written.push_back(f);
        plan->boundFrom.push_back(size_t(i));
    }
    QStringList columns;
    for (const FieldInfo *f : plan->written)
        columns << quoteIdentifier(f->name);
    for (const FieldInfo &f : info->fields) {
        if (!f.autoNumber)
            continue;
        const bool named = std::find(plan->written.begin(), plan->written.end(), &f) != plan->written.end();
        plan->numbered.push_back(&f);
        plan->counterKeys << Connection::counterKey(info->name, f.name);
        plan->numberNamed.push_back(named);
        if (!named)
            columns << quoteIdentifier(f.name);
    }
    if (columns.isEmpty()) {
        plan->sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(info->name) + QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        plan->sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(info->name) + QStringLiteral(" (") + columns.join(u", ")
                    + QStringLiteral(") VALUES (") + marks.join(u", ") + u')';
    }
    plan->info = std::move(info);
    plan->fields = fields;
    KeptPlans<InsertPlan>::keep(c, name, plan);
    return plan;
}

} // namespace

void Database::insertRow(const QString &table, const QStringList &fields, std::vector<Value> &values) const
{
    Connection &c = conn();
    const std::shared_ptr<const InsertPlan> plan = insertPlanOf(c, table, fields, values.size());
    // As addNew: every numbered field takes its number first, named or not.
    std::vector<Value> numbers;
    numbers.reserve(plan->numbered.size());
    for (size_t i = 0; i < plan->numbered.size(); ++i)
        numbers.emplace_back(static_cast<long long>(c.reserveNumber(plan->counterKeys[qsizetype(i)], plan->info->name, plan->numbered[i]->name)));
    for (size_t i = 0; i < values.size(); ++i) {
        if (!plan->fieldOf[i])
            throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(fields[qsizetype(i)]));
        values[i] = conformToField(*plan->fieldOf[i], values[i]);
    }
    sqlite3_stmt *s = c.prepare(plan->sql, plan->statement);
    try {
        int mark = 0;
        for (const size_t from : plan->boundFrom)
            c.bindValue(s, ++mark, values[from]);
        for (size_t i = 0; i < plan->numbered.size(); ++i)
            if (!plan->numberNamed[i])
                c.bindValue(s, ++mark, numbers[i]);
        c.run(s);
    } catch (...) {
        c.release(s);
        throw;
    }
    c.release(s);
    // A number written by hand into a numbered field moves the numbering past it.
    for (size_t i = 0; i < plan->written.size(); ++i)
        if (plan->written[i]->autoNumber && !values[plan->boundFrom[i]].isNull())
            c.noteExplicitNumber(plan->info->name, plan->written[i]->name, values[plan->boundFrom[i]].toLong());
}

} // namespace vm::db
