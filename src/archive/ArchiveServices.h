#pragma once

#include "db/Database.h"

#include <QString>

#include <functional>

namespace vm::archive {

// What the creation and upgrade run borrows from other parts of the program. Each is optional.
struct ArchiveServices {
    // The copy of the codes archive into the empty police code tables (ImportaTabelleCodici).
    // Not given: nothing is copied.
    std::function<void(db::Database &mainArchive)> importCodeTables;
    // The ISTAT residence of a stored guest: the province's name from its two-letter code
    // (ProvinciaDaSigla) and the ISTAT country entry, in capitals, of a state name
    // (PaeseElencoIstat). Not given: guests without an ISTAT residence keep it empty, and the
    // run reports the filling as not done.
    std::function<QString(const QString &code)> provinceName;
    std::function<QString(const QString &state)> istatCountry;
    // Called while another workstation holds the archive locked, before each new attempt
    // (the busy notice).
    std::function<void(int attempt)> busy;
    // How many times a locked step is tried again before the run gives up.
    int lockRetries = 100;
};

} // namespace vm::archive
