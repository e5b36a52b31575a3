#pragma once

#include "archive/ArchiveServices.h"

#include <QString>

namespace vm::archive {

// The services the program's own run uses: the codes archive of the program folder, the
// built-in provinces and the ISTAT country list. The busy notice is the caller's.
ArchiveServices standardServices(const QString &programFolder);

} // namespace vm::archive
