#pragma once

#include "companion/ArchivioConfigurazioni.h"

class QComboBox;

namespace vm::companion {

// The parallel lists of the stored layouts that the designer and the runner show: the names in
// one box, ascending, and each one's key at the same position in the hidden key box. The texts
// of both boxes stay as they were; their signals are held back meanwhile.
void CaricaElencoConfigurazioni(ArchivioConfigurazioni &archivio, QComboBox *nomi, QComboBox *chiavi);

// The name the lists give the key in the key box's text (the layout as the operator chose it);
// the name box's text when the lists do not hold the key.
QString NomeDellaChiave(const QComboBox *nomi, const QComboBox *chiavi);

} // namespace vm::companion
