#pragma once

#include "archive/ArchiveBuildResult.h"
#include "archive/LockRetry.h"
#include "archive/TableLayout.h"

#include "db/Database.h"

#include <vector>

namespace vm::archive {

// Brings one table of an open archive to its layout: creates it with its first field when it is
// missing, then adds every field and index that it lacks. What exists is never changed, whatever
// its kind or size; rows are never touched. A step that cannot be done is passed over and the
// others still run; a lock is waited out by the retry and stops the run when it outlasts it.
class TableProcedure
{
public:
    TableProcedure(const db::Database &archive, const LockRetry &retry) : m_db(archive), m_retry(retry) {}

    // The steps that could not be done (a unique index the stored rows violate, ...); what
    // exists already is no failure.
    std::vector<ArchiveBuildResult::Failure> apply(const TableLayout &layout) const;

private:
    std::vector<ArchiveBuildResult::Failure> steps(const TableLayout &layout) const;

    const db::Database &m_db;
    const LockRetry &m_retry;
};

} // namespace vm::archive
