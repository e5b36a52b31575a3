#pragma once

#include "companion/ArchivioConfigurazioni.h"

class QComboBox;

namespace vm::companion {

// The parallel lists of the stored layouts that the designer and the runner show: the names in
// one box, ascending, and each one's key at the same position in the hidden key box. The texts
// of both boxes stay as they were; their signals are held back meanwhile.
void CaricaElencoConfigurazioni(ArchivioConfigurazioni &archivio, QComboBox *nomi, QComboBox *chiavi);

} // namespace vm::companion
