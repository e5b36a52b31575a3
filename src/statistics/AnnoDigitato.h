#pragma once

#include "shared/NumeroDigitato.h"

#include <QString>

#include <optional>

namespace vm::statistics {

// The year of a statistics window's year box ("Anno"): a whole number from 100 to 9999, the years
// a date can have, read by the shared reader of typed numbers.
shared::RegolaNumero RegolaAnno();
// The year the text holds; nothing for any other text.
std::optional<int> LeggiAnno(const QString &testo);
// Whether the text holds no digit at all ("", "<anno>"): no year was typed, which these boxes take
// as their own rule says, without a refusal.
bool SenzaCifre(const QString &testo);

} // namespace vm::statistics
