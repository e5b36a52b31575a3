#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::documents {

// The due date of instalment k (1 for the first) of a payment term, from the base date (the
// document date). The first falls due the months to the first instalment after the base date,
// on the base date's day cut to the length of that month, plus the days to the first
// instalment; instalment k falls due (k - 1) times the months between instalments after the
// first, on the first's day with the days cut before added back, cut again to that month's
// length, plus (k - 1) times the days between instalments. With the start rule exactly
// "Fine mese data fattura" the date moves to the last day of its month. Months have their real
// length, February 29 days in a leap year. Counts may be 0 or negative.
// `numeroRate` is part of the call and not used. A date outside the years 100 to 9999 throws
// ErroreEsecuzione (ChiamataNonValida).
vm::DateTime CalcolaDataScadenzaRata(const vm::DateTime &dataBase, std::int32_t rata, std::int32_t numeroRate,
                                     std::int32_t giorniDaPrimaRata, std::int32_t giorniTraRate,
                                     std::int32_t mesiTraRate, std::int32_t mesiDaPrimaRata,
                                     const QString &decorrenzaRate);

// Days in a month of a year.
int GiorniNelMese(int mese, int anno);

} // namespace vm::documents
