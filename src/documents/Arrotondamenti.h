#pragma once

#include <cstdint>

namespace vm::documents {

// The roundings of the document amounts. Each has its name, so that a reader sees which rule an
// amount went through; tests compare the results in cents.

// The rounding of the document totals: floor(valore * 10^decimali + 0.51) / 10^decimali, in
// double precision. The addend is 0.51, not 0.5: 2.675 gives 2.68, 1.2345 gives 1.23, -1.235
// gives -1.23 and -1.2352 gives -1.24.
double ArrotondaValore(double valore, int decimali);

// The rounding of instalment and commission amounts: to the cent, a half cent going to the even
// cent (valore * 100 rounded to the nearest whole number, a tie to the even one, then / 100).
// 0.125 gives 0.12, 0.135 gives 0.14.
double ArrotondaAlCentesimoPari(double valore);

// An amount in whole cents, the nearest: two amounts are equal as money when their cents are.
std::int64_t InCentesimi(double importo);

} // namespace vm::documents
