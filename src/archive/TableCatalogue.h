#pragma once

#include "archive/TableLayout.h"

#include <QString>

#include <vector>

namespace vm::archive {

// Every table layout of the main archive and of the pay-TV archive, in the order in which the
// creation and upgrade run checks them.
class TableCatalogue
{
public:
    // The 49 tables of Archivio.mdb.
    static const std::vector<TableLayout> &mainArchive();
    // The six tables of ArchivioSky.mdb.
    static const std::vector<TableLayout> &payTvArchive();
    // A layout of either archive by table name (without regard to case); nullptr when unknown.
    static const TableLayout *find(const QString &table);
};

} // namespace vm::archive
