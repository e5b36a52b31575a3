#pragma once

#include "shared/NumeroDigitato.h"

#include <QString>

#include <optional>

namespace vm::companion::RegoleNumeri {

// What the numbers typed in Quirendal's boxes may be, by what they fill. Every box is read by the
// shared reader of typed numbers with one of these rules; a refusal names the box.

// A size in millimetres or points: a section's height, a field's length, a font size, the
// background picture's height and width. From 0, decimals allowed.
shared::RegolaNumero misura();
// A place in millimetres: a field's or the picture's position, a margin correction. Either sign:
// a box may lie left of or above its section, and a correction moves the print either way.
shared::RegolaNumero posizione();
// A field's alignment: 0 left, 1 right, 2 centred.
shared::RegolaNumero allineamento();
// The decimals of a number field: 0 to 8, as many as the print can write.
shared::RegolaNumero decimali();
// The copies of a print, from 1 up to MassimoCopie.
inline constexpr double MassimoCopie = 999;
shared::RegolaNumero copie();
// The page the preview shows.
shared::RegolaNumero pagina();

// The number a box holds when its text is one the rule takes; nothing otherwise. For drawing
// while the operator types: the refusal comes when the value is stored.
std::optional<double> numeroSeValido(const QString &testo, const shared::RegolaNumero &regola);

} // namespace vm::companion::RegoleNumeri
