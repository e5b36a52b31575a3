#pragma once

// The further tables of the main archive that a test of the document area needs, made as the
// archive creation makes them.

#include "DocumentsTestArchive.h"

#include <initializer_list>

namespace vm::documents::test {

inline void creaTabelle(const DocumentsTestArchive &archivio, std::initializer_list<const char *> tabelle)
{
    const vm::archive::LockRetry noRetry(0, {});
    for (const char *tabella : tabelle) {
        const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(QString::fromLatin1(tabella));
        if (!layout || !vm::archive::TableProcedure(archivio.db, noRetry).apply(*layout).empty())
            throw std::runtime_error(std::string("table not made: ") + tabella);
    }
}

} // namespace vm::documents::test
