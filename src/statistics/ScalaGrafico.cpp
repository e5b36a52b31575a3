#include "statistics/ScalaGrafico.h"

#include "core/ItalianFormat.h"

#include <algorithm>
#include <cmath>

namespace vm::statistics {

namespace {

// About this many steps between the ends: few enough to read, enough to place a bar.
constexpr double kPassiCercati = 5;
// Room above the highest figure, as the chart always had it.
constexpr double kMargineSopra = 1.1;

// The least of 1, 2 or 5 times a power of ten that is at least `grezzo`.
double passoTondo(double grezzo)
{
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double fattore : {1.0, 2.0, 5.0, 10.0})
        if (fattore * potenza >= grezzo * (1 - 1e-9))
            return fattore * potenza;
    return 10 * potenza;
}

} // namespace

ScalaGrafico ScalaGrafico::per(double minimo, double massimo, bool interi)
{
    ScalaGrafico s;
    const double basso = std::min(minimo, 0.0);
    const double alto = std::max(massimo, 0.0) * kMargineSopra;
    const double ampiezza = alto > basso ? alto - basso : 1;
    s.passo = passoTondo(ampiezza / kPassiCercati);
    if (interi)
        s.passo = std::max(s.passo, 1.0);
    s.minimo = std::floor(basso / s.passo) * s.passo;
    s.massimo = std::max(std::ceil(alto / s.passo) * s.passo, s.minimo + s.passo);
    s.tacche = int(std::lround((s.massimo - s.minimo) / s.passo)) + 1;
    s.decimali = std::max(0, -int(std::floor(std::log10(s.passo) + 1e-9)));
    return s;
}

QStringList ScalaGrafico::etichette() const
{
    QStringList testi;
    for (int i = 0; i < tacche; ++i) {
        const double valore = minimo + i * passo;
        // A tick at 0 computed from a negative start is no "-0".
        testi << vm::core::ItalianFormat::formatNumber(std::abs(valore) < passo / 2 ? 0.0 : valore, decimali);
    }
    return testi;
}

} // namespace vm::statistics
