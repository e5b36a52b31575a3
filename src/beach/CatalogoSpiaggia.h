#pragma once

#include "shared/TabellaTipologie.h"

namespace vm::beach {

// One table of the beach catalogue (sectors, equipment, article types, packages), kept as every
// table of types is.
using CatalogoSpiaggia = shared::TabellaTipologie;

} // namespace vm::beach
