#pragma once

#include <array>

namespace vm::shared {

// The month grid of the date picker: 42 day buttons, six rows of seven from Monday to Sunday,
// numbered 1 to 42 row by row. The 1st of a month always has an empty cell before it (a month
// beginning on a Monday starts the second row), so the empty cells before it are all below 20 and
// those after its last day all above.
class CalendarioMese
{
public:
    static constexpr int Pulsanti = 42;

    // The day number shown in each button [1..42] (0 for an empty cell; [0] unused); every cell
    // empty when the month is not 1..12 or the year not a day of the calendar.
    static std::array<int, Pulsanti + 1> giorni(int anno, int mese);
    // The button of the 1st: Tuesday to Sunday 2 to 7, Monday 8; 0 for no such month.
    static int pulsanteDelPrimo(int anno, int mese);
    // The buttons whose number is a multiple of 7 form the Sunday column.
    static bool domenica(int pulsante) { return pulsante % 7 == 0; }
};

} // namespace vm::shared
