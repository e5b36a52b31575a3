#pragma once

#include "db/Database.h"

#include <QString>

#include <functional>

namespace vm::archive {

// The run's copy of the police codes (ImportaTabelleCodici): the codes archive of the program
// folder copied into the code tables that are still empty. A table that could not be copied
// makes the step fail, so that the run reports it.
class CodesImportHook
{
public:
    static std::function<void(db::Database &)> fromProgramFolder(const QString &programFolder);
};

} // namespace vm::archive
