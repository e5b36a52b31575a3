/*
 * Reads a typed year by setting aside texts without digits and passing the rest to the shared
 * number reader.
 */
#include "statistics/AnnoDigitato.h"

#include <algorithm>

namespace vm::statistics {

shared::RegolaNumero RegolaAnno()
{
    return shared::RegolaNumero::numeroIntero(100, 9999);
}

std::optional<int> LeggiAnno(const QString &testo)
{
    if (SenzaCifre(testo))
        return std::nullopt;
    const shared::NumeroLetto letto = shared::LeggiNumeroCampo(testo, QStringLiteral("Anno"), RegolaAnno());
    if (!letto)
        return std::nullopt;
    // The cast cannot overflow, as RegolaAnno limits the value to 9999.
    return int(*letto.valore);
}

bool SenzaCifre(const QString &testo)
{
    return std::none_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace vm::statistics
