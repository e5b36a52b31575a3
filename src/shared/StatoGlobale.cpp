#include "shared/StatoGlobale.h"

namespace vm::shared {

StatoGlobale &statoGlobale()
{
    // Large (its arrays hold some thousand texts): made on first use, never copied.
    static StatoGlobale stato;
    return stato;
}

} // namespace vm::shared
