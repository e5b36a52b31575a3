#pragma once

#include "shared/NumeroDigitato.h"

#include <QString>

#include <optional>

namespace vm::shared {

// A number that comes from outside the program (a switchboard's call record, a line of the pay-TV
// client, a cell of a sheet): a plain Italian number, an optional "-", the digits with "." only
// between groups of three, "," and the decimals, and no exponent ("1e5" is refused, never read as
// 100.000), held against the rule of the field it fills. Nothing for any other text, and for an
// empty one: what a blank field is, the caller says.
std::optional<double> LeggiNumeroEsterno(const QString &testo, const RegolaNumero &regola);

// An amount from 0 up, any decimals: a price or a charge that an outside program sends.
RegolaNumero RegolaImportoEsterno();

} // namespace vm::shared
