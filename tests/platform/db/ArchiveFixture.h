#pragma once

#include "db/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// A new empty archive in a temporary folder, for each test.
class ArchiveFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = vm::db::Database::create(path());
    }

    QString path(const QString &name = QStringLiteral("Archivio.mdb")) const { return dir.filePath(name); }

    // A table with an Indice numbered by the database under "PrimaryKey", then the given fields.
    void makeTable(const QString &table, const std::vector<vm::db::FieldDef> &fields)
    {
        using namespace vm::db;
        db.createTable(table, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        for (const FieldDef &f : fields)
            db.appendField(table, f);
        db.appendIndex(table, IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
    }

    static vm::db::FieldDef text(const QString &name, int size, bool allowEmpty = true)
    {
        return vm::db::FieldDef{name, vm::db::FieldType::Text, size, allowEmpty, false};
    }
    static vm::db::FieldDef of(const QString &name, vm::db::FieldType type)
    {
        return vm::db::FieldDef{name, type, 0, true, false};
    }

    // The error number a statement throws, 0 when it throws none.
    template <typename F>
    static int errorOf(F &&f)
    {
        try {
            f();
        } catch (const vm::db::DbError &e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir;
    vm::db::Database db;
};
