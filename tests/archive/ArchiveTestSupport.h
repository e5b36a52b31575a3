/*
 * Gives each archive test a temporary folder of its own, ways to lay down an archive of an older
 * version, and ways to read an archive back as lists of text. The fixture's paths all lie under
 * that folder, so a test can create, break and list files freely. olderArchive() thins out the
 * layouts of the real catalogue and applies them with the real table procedure, so it follows the
 * catalogue as that changes. snapshot() and differences() work as a pair: one turns an archive
 * into lines, the other tells which lines changed.
 */
#pragma once

#include "archive/ArchiveBuilder.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "db/Database.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

// Readable failure messages for lists of texts (texts: support/QtPrinters.h).
inline void PrintTo(const QStringList &list, std::ostream *os) { *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace archivetest {

using Row = std::vector<std::pair<QString, vm::db::Value>>;

// A temporary home for one test: Archivi (the archive's folder), Documenti and Programma.
class ArchiveTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its three
    // folders.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *sub : {"Archivi", "Documenti", "Programma"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8(sub)));
    }

    QString archivePath() const { return dir.filePath(QStringLiteral("Archivi/Archivio.mdb")); }
    QString payTvPath() const { return dir.filePath(QStringLiteral("Archivi/ArchivioSky.mdb")); }

    // The second path, for the pay-TV archive, is left empty: the builder then puts that archive
    // beside the main one, where payTvPath() expects it.
    vm::archive::ArchivePaths paths() const
    {
        return {archivePath(), QString(), dir.filePath(QStringLiteral("Programma")), dir.filePath(QStringLiteral("Documenti"))};
    }

    // Each call makes a new builder, so nothing but the files carries over from one run to the
    // next.
    vm::archive::ArchiveBuildResult build(vm::archive::ArchiveServices services = {}) const
    {
        vm::archive::ArchiveBuilder builder(paths(), std::move(services));
        return builder.run();
    }

    // An archive of an older version: each named table with its catalogue layout less the named
    // fields and indexes (the key field always stays, as only a new table gets it).
    struct OlderTable {
        QString table;
        QStringList withoutFields;
        QStringList withoutIndexes;
        // Replaces a column by name; a name the layout lacks, or one also listed in withoutFields,
        // has no effect.
        std::vector<vm::db::FieldDef> otherwise = {}; // fields of another kind or size than today's
    };
    // Returns the database still open, so the caller can add rows; callers end its scope before
    // they run the builder. With no path given, it makes the main archive.
    vm::db::Database olderArchive(const std::vector<OlderTable> &tables, const QString &path = {}) const
    {
        vm::db::Database db = vm::db::Database::create(path.isEmpty() ? archivePath() : path);
        // No retries and no busy notice: nobody else has the new file open.
        const vm::archive::LockRetry noRetry(0, {});
        for (const OlderTable &t : tables) {
            // A copy, so the catalogue itself stays whole. The table must be one the catalogue
            // knows, as the result of find() is used unchecked.
            vm::archive::TableLayout layout = *vm::archive::TableCatalogue::find(t.table);
            std::erase_if(layout.fields, [&](const vm::db::FieldDef &f) { return t.withoutFields.contains(f.name); });
            // An older table had no index on a field it lacked.
            std::erase_if(layout.indexes, [&](const vm::db::IndexDef &i) {
                const QStringList fields = i.fieldList();
                return t.withoutIndexes.contains(i.name)
                       || std::any_of(fields.begin(), fields.end(), [&](const QString &f) { return t.withoutFields.contains(f); });
            });
            // An interval index also rests on the fields of its condition, so losing any one of
            // them removes the index as well; the values in the condition do not matter here.
            std::erase_if(layout.intervals, [&](const vm::db::IntervalIndexDef &i) {
                QStringList fields{i.key, i.fromField, i.toField};
                for (const auto &[field, value] : i.where)
                    fields << field;
                return t.withoutIndexes.contains(i.name)
                       || std::any_of(fields.begin(), fields.end(), [&](const QString &f) { return t.withoutFields.contains(f); });
            });
            // The same rule for counts: the key, the date field and every field of the condition
            // must still be there.
            std::erase_if(layout.counts, [&](const vm::db::CountIndexDef &i) {
                QStringList fields{i.key, i.dateField};
                for (const auto &[field, value] : i.where)
                    fields << field;
                return t.withoutIndexes.contains(i.name)
                       || std::any_of(fields.begin(), fields.end(), [&](const QString &f) { return t.withoutFields.contains(f); });
            });
            // An index on the number a code begins with is known by its field.
            std::erase_if(layout.numberIndexes,
                          [&](const QString &f) { return t.withoutIndexes.contains(f) || t.withoutFields.contains(f); });
            // Done after the removals and in place, so a replaced column keeps its position in the
            // table.
            for (vm::db::FieldDef &f : layout.fields) {
                for (const vm::db::FieldDef &older : t.otherwise) {
                    if (older.name == f.name)
                        f = older;
                }
            }
            // apply() returns the failures it met, so an empty result means the whole layout was
            // laid down. A failure is reported with the table's name and the remaining tables are
            // still made.
            EXPECT_TRUE(vm::archive::TableProcedure(db, noRetry).apply(layout).empty()) << t.table.toStdString();
        }
        return db;
    }

    // Adds a row and returns its Indice.
    static qint64 insert(const vm::db::Database &db, const QString &table, const Row &row)
    {
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.addNew();
        for (const auto &[field, value] : row)
            rs.setValue(field, value);
        // Read while the new row is still being edited, before update() ends that. A table without
        // an Indice column gives 0.
        const qint64 indice = rs.hasField(QStringLiteral("Indice")) ? rs.value(QStringLiteral("Indice")).toLong() : 0;
        rs.update();
        return indice;
    }

    static QStringList fieldNames(const vm::db::Database &db, const QString &table)
    {
        QStringList names;
        for (const vm::db::FieldInfo &f : db.fields(table))
            names << f.name;
        return names;
    }
    // Keeps the order in which the database reports the indexes; tests compare it as it stands.
    static QStringList indexNames(const vm::db::Database &db, const QString &table)
    {
        QStringList names;
        for (const vm::db::IndexDef &i : db.indexes(table))
            names << i.name;
        return names;
    }
    // The files under the test's folder, relative to it.
    QStringList files() const
    {
        QStringList out;
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(dir.path()).relativeFilePath(it.next());
        // A directory walk promises no order, so the list is sorted before tests compare it.
        out.sort();
        return out;
    }

    // Removes the folder and all in it when the fixture goes. GoogleTest makes a new fixture for
    // each test, so no archive reaches the next one.
    QTemporaryDir dir;
};

// Everything an archive holds, as text: tables, fields, indexes and every row.
inline QStringList snapshot(const vm::db::Database &db)
{
    QStringList out;
    QStringList tables = db.tableNames();
    // Table order is evened out here; fields, indexes and rows keep the order the database gives,
    // so a change in that order shows up as a difference.
    tables.sort(Qt::CaseInsensitive);
    for (const QString &table : tables) {
        out << QStringLiteral("TABLE ") + table;
        for (const vm::db::FieldInfo &f : db.fields(table))
            out << QStringLiteral(" F %1 %2 %3 %4 %5").arg(f.name).arg(int(f.type)).arg(f.size).arg(f.allowZeroLength).arg(f.autoNumber);
        for (const vm::db::IndexDef &i : db.indexes(table))
            out << QStringLiteral(" I %1 %2 %3 %4").arg(i.name, i.fields).arg(i.primary).arg(i.unique);
        for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + table); !rs.eof(); rs.moveNext()) {
            QStringList values;
            // Null is written apart from an empty text, so a run that turned one into the other
            // would be noticed.
            for (int c = 0; c < rs.fieldCount(); ++c)
                values << (rs.value(c).isNull() ? QStringLiteral("<null>") : rs.value(c).toString());
            out << QStringLiteral(" R ") + values.join(u'|');
        }
    }
    return out;
}

// The lines that only one of two snapshots holds, marked - and +; empty when they agree.
inline QString differences(const QStringList &before, const QStringList &after)
{
    // Compares by presence, not by position, so one added row gives one line and does not shift
    // everything after it.
    QStringList out;
    for (const QString &line : before) {
        if (!after.contains(line))
            out << QStringLiteral("- ") + line;
    }
    for (const QString &line : after) {
        if (!before.contains(line))
            out << QStringLiteral("+ ") + line;
    }
    // Keeps the result from being empty when the lists differ in a way the loops cannot see, such
    // as A, B against B, A, or a line that occurs twice in one and once in the other.
    if (out.isEmpty() && before != after)
        out << QStringLiteral("(same lines, another order)");
    return out.join(u'\n');
}

} // namespace archivetest
