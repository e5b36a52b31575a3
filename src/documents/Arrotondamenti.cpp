/*
 * Rounds amounts held as doubles by scaling them, choosing a whole number and scaling back, with
 * no state shared between the functions.
 */
#include "documents/Arrotondamenti.h"

#include <cmath>

namespace vm::documents {

double ArrotondaValore(double valore, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    return std::floor(valore * scala + 0.51) / scala;
}

double ArrotondaAlCentesimoPari(double valore)
{
    // Stated without the floating-point environment's rounding mode, which a library may change.
    const double centesimi = valore * 100.0;
    const double sotto = std::floor(centesimi);
    const double scarto = centesimi - sotto;
    double intero = sotto;
    // fmod keeps the sign: -12.5 floors to -13, its remainder -1 counts as odd, and the tie goes
    // to -12.
    if (scarto > 0.5 || (scarto == 0.5 && std::fmod(sotto, 2.0) != 0.0))
        intero = sotto + 1.0;
    return intero / 100.0;
}

std::int64_t InCentesimi(double importo)
{
    return std::llround(importo * 100.0);
}

} // namespace vm::documents
