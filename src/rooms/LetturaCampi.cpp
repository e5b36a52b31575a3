/*
 * Turns entry box texts into numbers, giving 0 instead of an error when the amount conversion
 * throws.
 */
#include "rooms/LetturaCampi.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"

#include "db/TextRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vm::rooms {

std::int32_t LetturaCampi::intero(const QString &testo)
{
    const double valore = std::round(vm::db::TextRules::val(testo));
    if (!std::isfinite(valore))
        return 0;
    // Clamping comes before the cast because converting a double outside the 32-bit range is
    // undefined: "3000000000" gives 2147483647.
    constexpr double minimo = std::numeric_limits<std::int32_t>::min();
    constexpr double massimo = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(valore, minimo, massimo));
}

double LetturaCampi::importo(const QString &testo)
{
    try {
        return shared::ConvertiInNumero(testo);
    } catch (const shared::ErroreEsecuzione &) {
        return 0;
    }
}

} // namespace vm::rooms
