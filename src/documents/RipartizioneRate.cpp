/*
 * Works out one regular instalment and its commission, fills all the rows with that pair, then
 * overwrites the first and the last, which differ. The rounding remainders are gathered on the way
 * and put on the last row only.
 */
#include "documents/RipartizioneRate.h"

#include "documents/Arrotondamenti.h"
#include "documents/TerminePagamento.h"

namespace vm::documents {

std::vector<RipartizioneRate::Rata> RipartizioneRate::Ripartisci(double T, double I, double C, int n,
                                                                 const QString &ripartizioneIva)
{
    if (n <= 0)
        return {};

    double primo = T;
    double r = 0;
    double resto = 0;
    if (n > 1) {
        if (ripartizioneIva == TerminePagamento::PrimaRataSoloIva()) {
            r = ArrotondaAlCentesimoPari(I / (n - 1));
            primo = T - I;
            resto = I - r * (n - 1);
        } else if (ripartizioneIva == TerminePagamento::IvaTuttaSullaPrimaRata()) {
            r = ArrotondaAlCentesimoPari(I / n);
            primo = (T + r) - I;
            resto = I - r * n;
        } else {
            r = ArrotondaAlCentesimoPari(T / n);
            primo = r;
            // 100 over 3 gives r 33.33 and a remainder of 0.01, so the rows are 33.33, 33.33 and
            // 33.34.
            resto = T - r * n;
        }
    }

    double c1 = 0;
    double cr = 0;
    double ce = 0;
    if (T != 0 && C != 0) {
        if (n > 1) {
            c1 = ArrotondaAlCentesimoPari((primo * C) / T);
            cr = ArrotondaAlCentesimoPari((C * r) / T);
            ce = (C - c1) - cr * (n - 1);
        } else {
            c1 = C;
        }
    }

    std::vector<Rata> rate(std::size_t(n), Rata{r, cr});
    // With one row, front and back are the same element: the two writes below would leave it
    // holding only the remainders, here 0.
    if (n == 1) {
        rate[0] = {primo, c1 + ce};
        return rate;
    }
    rate.front() = {primo, c1};
    rate.back() = {r + resto, cr + ce};
    return rate;
}

} // namespace vm::documents
