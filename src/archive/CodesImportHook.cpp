/*
 * Turns the per-table results of the codes import into a single DbError, the form in which the run
 * records a failed step.
 */
#include "archive/CodesImportHook.h"

#include "shared/CodesImport.h"

#include <QStringList>

namespace vm::archive {

std::function<void(db::Database &)> CodesImportHook::fromProgramFolder(const QString &programFolder)
{
    return [programFolder](db::Database &archive) {
        int number = 0;
        QStringList problems;
        for (const shared::CodesImport::Result &r : shared::CodesImport(programFolder, archive.path()).ImportaTabelleCodici()) {
            if (r.outcome != shared::CodesImport::Outcome::Failed)
                continue;
            // Keeps the number of the first failed table, while the descriptions of all failed
            // ones are joined with semicolons.
            if (number == 0)
                number = r.errorNumber;
            problems << r.table + QStringLiteral(": ") + r.errorDescription;
        }
        if (!problems.isEmpty())
            throw db::DbError(number, problems.join(QStringLiteral("; ")));
    };
}

} // namespace vm::archive
