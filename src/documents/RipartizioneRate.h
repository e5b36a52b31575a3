#pragma once

#include <QString>

#include <vector>

namespace vm::documents {

// How a document total T (VAT included), its taxable amount I and an agent's commission C are
// split over n instalments by a payment term's VAT split mode. Amounts keep the sign they come
// with; the regular instalment and the commissions go through ArrotondaAlCentesimoPari, and the
// last instalment takes the remainders, so that the amounts add up to T and the commissions to C.
// With n above 1:
//   "Iva su tutte le rate"     r = T / n            first r          remainder T - r n
//   "1° rata solo Iva"         r = I / (n - 1)      first T - I      remainder I - r (n - 1)
//   "Iva tutta sulla 1° rata"  r = I / n            first T + r - I  remainder I - r n
// Any other mode splits as "Iva su tutte le rate". One instalment carries T and C whole; no
// instalment (n 0 or less) gives no row. The commission of the first instalment is C F / T, of
// each further one C r / T, nothing when T or C is 0.
class RipartizioneRate
{
public:
    struct Rata {
        double importo = 0;
        double provvigione = 0;
    };

    static std::vector<Rata> Ripartisci(double totale, double imponibile, double provvigione, int numeroRate,
                                        const QString &ripartizioneIva);
};

} // namespace vm::documents
