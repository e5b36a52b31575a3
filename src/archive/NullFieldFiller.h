#pragma once

#include "archive/ArchiveBuildResult.h"
#include "archive/ArchiveServices.h"
#include "archive/LockRetry.h"

#include "db/Database.h"

#include <QStringList>

#include <vector>

namespace vm::archive {

// Gives a value to the fields that an upgrade added to rows already stored and that the program
// expects filled (ValorizzaCampiNulli): thirteen rules, each selecting only rows still without a
// value, so a second run finds nothing to do. Each rule is one transaction: when it fails,
// none of its rows changes and the next rule still runs.
class NullFieldFiller
{
public:
    NullFieldFiller(const db::Database &archive, const ArchiveServices &services, const LockRetry &retry)
        : m_db(archive), m_services(services), m_retry(retry)
    {
    }

    // The rules that failed, by name.
    std::vector<ArchiveBuildResult::Failure> run() const;

    // The rules' names, in the order they run ("Testate.TotalePagato", ...).
    static QStringList ruleNames();

private:
    QString residenzaIstat(const db::Recordset &row) const;
    QString lodgingTypeCode(const QString &type) const;

    const db::Database &m_db;
    const ArchiveServices &m_services;
    const LockRetry &m_retry;
};

} // namespace vm::archive
