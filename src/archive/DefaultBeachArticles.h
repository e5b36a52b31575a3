#pragma once

#include "db/Database.h"

namespace vm::archive {

// The five beach article types that an archive starts with (CreaArticoliSpiaggia): umbrella,
// Hawaiian umbrella, cabin, walkway and the establishment itself.
class DefaultBeachArticles
{
public:
    // Adds them, in one transaction, only when TabellaTipologieArticoliSpiaggia holds no row
    // with Indice above 0; returns how many rows were added (5 or 0).
    static int seed(const db::Database &archive);
};

} // namespace vm::archive
