#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::authorities {

// The codes archive ArchivioCodici.mdb, built from the source lists in resources/codes: one CSV
// per police code table, named after it (UTF-8, ';' between fields, a heading row that names the
// table's fields, no quoting). The build also derives from the towns the town lists that the
// code-table editor's maintenance commands read (ComuniNew, ListaComuni, Comuni) and the region of
// each province (Regioni), which the statistics read.
class CodesArchive
{
public:
    static constexpr const char *FileName = "ArchivioCodici.mdb";

    // Builds a new codes archive at targetPath from the lists in sourceDir, all in one go: the
    // file appears (replacing an older one) only when every list was read and written. Throws
    // std::runtime_error (vm::db::DbError for the archive) naming what failed.
    static void build(const QString &sourceDir, const QString &targetPath);

    // One source list: the heading row's field names and the rows, each with as many values.
    struct List {
        QStringList fields;
        QList<QStringList> rows;
    };
    // Reads the list of a table from sourceDir; throws std::runtime_error naming the file and the
    // line when it is missing or malformed, or names a field the table lacks.
    static List readList(const QString &sourceDir, const QString &table);
};

} // namespace vm::authorities
