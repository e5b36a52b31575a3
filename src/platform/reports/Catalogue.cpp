#include "reports/Catalogue.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace vm::reports {

Catalogue Catalogue::read(const db::Database &db, const QStringList &tables)
{
    Catalogue c;
    const QStringList existing = db.tableNames();
    for (const QString &wanted : tables) {
        QString found;
        for (const QString &name : existing) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                found = name;
        }
        if (found.isEmpty())
            throw db::DbError(db::err::NoSuchTable,
                              QStringLiteral("La tabella '%1' non esiste nell'archivio.").arg(wanted));
        if (c.tableName(found).isEmpty())
            c.addTable(found, db.fields(found));
    }
    return c;
}

void Catalogue::addTable(const QString &table, const QList<db::FieldInfo> &fields)
{
    Table t;
    t.name = table;
    for (const db::FieldInfo &f : fields)
        t.fields.insert(f.name.toLower(), f);
    m_tables.append(t);
}

QStringList Catalogue::tables() const
{
    QStringList names;
    for (const Table &t : m_tables)
        names.append(t.name);
    return names;
}

const Catalogue::Table *Catalogue::find(const QString &name) const
{
    for (const Table &t : m_tables) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

QString Catalogue::tableName(const QString &name) const
{
    const Table *t = find(name);
    return t ? t->name : QString();
}

const db::FieldInfo *Catalogue::field(const QString &table, const QString &field) const
{
    const Table *t = find(table);
    if (!t)
        return nullptr;
    const auto it = t->fields.constFind(field.toLower());
    return it == t->fields.constEnd() ? nullptr : &it.value();
}

QString Catalogue::quote(const QString &identifier)
{
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace vm::reports
