/*
 * Lays a month out on the grid: the button of the 1st is worked out first, and each later day
 * follows from it.
 */
#include "shared/CalendarioMese.h"

#include <QDate>

namespace vm::shared {

int CalendarioMese::pulsanteDelPrimo(int anno, int mese)
{
    const QDate primo(anno, mese, 1);
    // QDate accepts negative years as valid, so they are refused separately.
    if (anno <= 0 || !primo.isValid())
        return 0;
    const int giorno = primo.dayOfWeek(); // 1 = Monday ... 7 = Sunday
    return giorno == 1 ? 8 : giorno;
}

std::array<int, CalendarioMese::Pulsanti + 1> CalendarioMese::giorni(int anno, int mese)
{
    std::array<int, Pulsanti + 1> celle{};
    const int primo = pulsanteDelPrimo(anno, mese);
    if (primo == 0)
        return celle;
    const int ultimo = QDate(anno, mese, 1).daysInMonth();
    // A 31-day month whose 1st is on button 8 ends on 38, within the array.
    for (int giorno = 1; giorno <= ultimo; ++giorno)
        celle[size_t(primo + giorno - 1)] = giorno;
    return celle;
}

} // namespace vm::shared
