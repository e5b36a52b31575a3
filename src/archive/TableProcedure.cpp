/*
 * Applies a TableLayout to an open archive in a fixed order: the table, its fields, the removal of
 * dropped indexes, then the indexes of each kind. Every change goes through attempt, which turns a
 * database error into an entry of the failure list, so that one failed step does not stop the
 * next. The order matters because indexes name fields that must exist first. Running it again on a
 * complete table changes nothing and reports nothing, as long as no index is listed both as
 * dropped and as wanted.
 */
#include "archive/TableProcedure.h"

#include <algorithm>

namespace vm::archive {

using db::DbError;
namespace err = db::err;

namespace {

template <typename Step>
void attempt(const LockRetry &retry, int alreadyThere, std::vector<ArchiveBuildResult::Failure> &failures,
             const QString &table, const QString &item, Step &&step)
{
    try {
        retry(step);
    } catch (const DbError &e) {
        // The caller names the one error that means the work is done already, such as FieldExists
        // for a field; that one is ignored. Exceptions other than DbError are not caught here and
        // end the table's run.
        if (e.number() != alreadyThere)
            failures.push_back({table, item, e.number(), e.description()});
    }
}

} // namespace

std::vector<ArchiveBuildResult::Failure> TableProcedure::apply(const TableLayout &layout) const
{
    // One transaction for the table's steps, so that the archive is written once per table;
    // each step still fails on its own, inside it.
    return m_retry([&] {
        db::Transaction transaction(m_db);
        // The list is made inside the retried function, so a repeated go starts empty and does not
        // report a failure twice. An exception from the steps skips the commit.
        std::vector<ArchiveBuildResult::Failure> failures = steps(layout);
        transaction.commit();
        return failures;
    });
}

std::vector<ArchiveBuildResult::Failure> TableProcedure::steps(const TableLayout &layout) const
{
    std::vector<ArchiveBuildResult::Failure> failures;
    const QString &table = layout.name;

    attempt(m_retry, err::TableExists, failures, table, QStringLiteral("tabella"),
            [&] { m_db.createTable(table, layout.keyField()); });
    // Asks the archive instead of the outcome of the step above, because on an upgrade createTable
    // normally fails with TableExists and the work must go on.
    if (!m_db.tableExists(table))
        return failures; // every later step would fail in turn

    // Starts at the second field: the first came with createTable. The layout must hold at least
    // one field, for keyField() as for this loop.
    for (auto field = layout.fields.begin() + 1; field != layout.fields.end(); ++field) {
        attempt(m_retry, err::FieldExists, failures, table, QStringLiteral("campo ") + field->name,
                [&] { m_db.appendField(table, *field); });
    }
    for (const QString &index : layout.droppedIndexes) {
        const QList<db::IndexDef> present = m_db.indexes(table);
        // The indexes are read afresh for each name and compared without regard to case, so an
        // index removed by an earlier run is not tried again. ApertaCameraDal_ind of
        // TabellaMovimenti, for example, is removed once and skipped from then on.
        if (std::any_of(present.begin(), present.end(), [&](const db::IndexDef &i) { return i.name.compare(index, Qt::CaseInsensitive) == 0; }))
            attempt(m_retry, err::ItemNotFound, failures, table, QStringLiteral("indice ") + index, [&] { m_db.removeIndex(table, index); });
    }
    for (const db::IndexDef &index : layout.indexes) {
        attempt(m_retry, err::IndexExists, failures, table, QStringLiteral("indice ") + index.name,
                [&] { m_db.appendIndex(table, index); });
    }
    for (const db::IntervalIndexDef &interval : layout.intervals) {
        attempt(m_retry, err::IndexExists, failures, table, QStringLiteral("indice ") + interval.name,
                [&] { db::IntervalIndex::create(m_db, table, interval); });
    }
    for (const db::CountIndexDef &count : layout.counts) {
        attempt(m_retry, err::IndexExists, failures, table, QStringLiteral("indice ") + count.name,
                [&] { db::CountIndex::create(m_db, table, count); });
    }
    for (const QString &field : layout.numberIndexes) {
        attempt(m_retry, err::IndexExists, failures, table, QStringLiteral("indice dei numeri di ") + field,
                [&] { db::NumberIndex::create(m_db, table, field); });
    }
    return failures;
}

} // namespace vm::archive
