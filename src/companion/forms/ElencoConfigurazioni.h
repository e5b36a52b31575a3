#pragma once

#include "companion/ArchivioConfigurazioni.h"

#include <optional>

class QComboBox;

namespace vm::companion {

// The parallel lists of the stored layouts that the designer and the runner show: the names in
// one box, ascending, and each one's key at the same position in the hidden key box. The texts
// of both boxes stay as they were; their signals are held back meanwhile.
void CaricaElencoConfigurazioni(ArchivioConfigurazioni &archivio, QComboBox *nomi, QComboBox *chiavi);

// The name the lists give the key in the key box's text (the layout as the operator chose it);
// the name box's text when the lists do not hold the key.
QString NomeDellaChiave(const QComboBox *nomi, const QComboBox *chiavi);

// The name now stored for the layout under the key box's text, when the operator chose it from the
// lists by the name they give it and another workstation renamed it since they were read. Nothing
// when it stands as listed, when the name box holds another text, when it is no longer stored (a
// layout deleted, told as such), or when the look-up failed.
std::optional<QString> NomeCambiatoAltrove(ArchivioConfigurazioni &archivio, const QComboBox *nomi, const QComboBox *chiavi);

// "Attenzione, il layout Fattura è stato rinominato da un'altra postazione in Fattura 2024."
QString RinominataAltrove(const QString &nome, const QString &nuovo);

} // namespace vm::companion
