#pragma once

#include "archive/ArchiveBuildResult.h"
#include "archive/ArchivePaths.h"
#include "archive/ArchiveServices.h"
#include "archive/LockRetry.h"
#include "archive/TableLayout.h"

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vm::archive {

// The archive creation and upgrade run (CreaDB_Click): creates the main archive when it is
// missing and brings every table of it and of the pay-TV archive up to this version's layout,
// copies the police codes into empty code tables, fills what an upgrade left empty (after the
// copy, since the filling looks codes up), seeds the beach article types and widens the
// switchboard columns. It never deletes a table, field,
// index or row. Unlike the program it replaces, it reports what it could not do, and it never
// moves an archive whose folder is missing elsewhere on its own: it stops with 3044 and leaves
// the choice to the caller.
class ArchiveBuilder
{
public:
    // The end marker written to the progress after the last step; the creation log skips it.
    static const QString EndMarker;

    explicit ArchiveBuilder(ArchivePaths paths, ArchiveServices services = {});

    // Receives each line of the creation log as it is written, and the end marker.
    void setProgress(std::function<void(const QString &line)> progress) { m_progress = std::move(progress); }

    ArchiveBuildResult run();

    // Tipo, Linea, NumeroTelefono, Centralino and Stato of TabellaMovimentiCentralino.
    static const QStringList &switchboardFields();
    static constexpr int SwitchboardFieldSize = 250;

private:
    std::optional<db::Database> createAndOpen(const QString &path, bool &created, int &error);
    void checkTables(const db::Database &archive, const std::vector<TableLayout> &layouts);
    void importCodeTables(db::Database &archive);
    void buildPayTvArchive();
    void seedBeachArticles(const db::Database &archive);
    void widenSwitchboardFields(const db::Database &archive);

    void fail(const QString &item, const db::DbError &error);
    void log(const QString &line);

    ArchivePaths m_paths;
    ArchiveServices m_services;
    LockRetry m_retry;
    std::function<void(const QString &)> m_progress;
    // The state of the run under way.
    ArchiveBuildResult m_result;
    QString m_step;
};

} // namespace vm::archive
