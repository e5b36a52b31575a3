#pragma once

#include <QString>

#include <optional>

namespace vm::shared {

// A number the operator typed in an amount, quantity, rate or discount box, read with the Italian
// rules: an optional "-", the digits, with "." only between groups of three, then "," and the
// decimals; an exponent as the program writes tiny numbers ("1,5E-07") is taken too. An empty
// box is 0. Any other text ("1,234,50", "12.5", "1.2.3", "12 kg") gives nothing: the form refuses
// it with MessaggioNumeroErrato, so that it is never read as another amount.
std::optional<double> LeggiNumeroDigitato(const QString &testo);
bool NumeroDigitatoCorretto(const QString &testo);
// The refusal, naming the box: "Attenzione, «1,234,50» nel campo Prezzo non è un numero
// corretto: ...".
QString MessaggioNumeroErrato(const QString &campo, const QString &testo);

} // namespace vm::shared
