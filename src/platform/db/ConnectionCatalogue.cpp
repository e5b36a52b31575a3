// The layer's catalogue of a table as a connection reads and caches it.

#include "db/Connection.h"

#include <sqlite3.h>

namespace vm::db {

std::shared_ptr<const TableInfo> Connection::tableInfo(const QString &table)
{
    const int cookie = int(scalar(QStringLiteral("PRAGMA schema_version")).toLong());
    if (cookie != schemaCookie) {
        tables.clear();
        schemaCookie = cookie;
    }
    const QString key = table.toLower();
    if (auto it = tables.constFind(key); it != tables.cend())
        return *it;

    const Value realName = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    if (realName.isNull())
        throw makeError(err::NoSuchTable, QStringLiteral("Impossibile trovare la tabella o la query di input '%1'.").arg(table));

    auto info = std::make_shared<TableInfo>();
    info->name = realName.toString();

    // The catalogue's view of the fields, then SQLite's for any field it does not know.
    QHash<QString, FieldInfo> catalogued;
    {
        sqlite3_stmt *s = prepare(QStringLiteral("SELECT fld, type, size, allowzero, autonum, ord FROM _vm_fields WHERE tbl = ?"));
        bind(s, {info->name});
        while (sqlite3_step(s) == SQLITE_ROW) {
            FieldInfo f;
            f.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            f.type = FieldType(sqlite3_column_int(s, 1));
            f.size = sqlite3_column_int(s, 2);
            f.allowZeroLength = sqlite3_column_int(s, 3) != 0;
            f.autoNumber = sqlite3_column_int(s, 4) != 0;
            f.ordinal = sqlite3_column_int(s, 5);
            catalogued.insert(f.name.toLower(), f);
        }
        release(s);
    }
    info->catalogued = !catalogued.isEmpty();
    {
        sqlite3_stmt *s = prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?, 'main') ORDER BY cid"));
        bind(s, {info->name});
        int ordinal = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            const QString type = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))).toUpper();
            FieldInfo f = catalogued.value(name.toLower());
            if (f.name.isEmpty()) {
                f.name = name;
                if (type.startsWith(u"VARCHAR")) {
                    f.type = FieldType::Text;
                    f.size = QStringView(type).mid(8).chopped(1).toInt();
                } else if (type == u"INTEGER")
                    f.type = FieldType::Long;
                else if (type == u"SMALLINT")
                    f.type = FieldType::Integer;
                else if (type == u"DOUBLE" || type == u"REAL")
                    f.type = FieldType::Double;
                else if (type == u"DATETIME")
                    f.type = FieldType::Date;
                else if (type == u"BOOLEAN")
                    f.type = FieldType::Boolean;
                else if (type == u"BLOB")
                    f.type = FieldType::LongBinary;
                else
                    f.type = FieldType::Memo;
            }
            f.ordinal = ordinal++;
            info->byLowerName.insert(f.name.toLower(), int(info->fields.size()));
            info->fields.append(f);
        }
        release(s);
    }
    {
        sqlite3_stmt *s = prepare(QStringLiteral("SELECT name, sqlname, fields, isprimary, isunique FROM _vm_indexes WHERE tbl = ? ORDER BY rowid"));
        bind(s, {info->name});
        while (sqlite3_step(s) == SQLITE_ROW) {
            IndexDef index;
            index.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            const QString sqlName = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
            index.fields = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 2)));
            index.primary = sqlite3_column_int(s, 3) != 0;
            index.unique = sqlite3_column_int(s, 4) != 0;
            info->indexes.append(index);
            info->sqlIndexNames.insert(index.name.toLower(), sqlName);
        }
        release(s);
    }
    tables.insert(key, info);
    return info;
}

} // namespace vm::db
