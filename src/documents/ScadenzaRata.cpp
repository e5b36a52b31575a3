/*
 * Moves the base date by months first and by days afterwards, once for the first instalment and
 * once more from there for a later one. Months are counted as a year and month pair without a day,
 * so the day is fitted to the month reached only when a date is made. The year is checked after
 * each move, before the next step builds on it.
 */
#include "documents/ScadenzaRata.h"

#include "documents/TerminePagamento.h"

#include "shared/ErroreEsecuzione.h"

#include <QDate>

namespace vm::documents {

namespace {

struct Mese {
    std::int64_t anno;
    std::int64_t mese; // 1 to 12
};

// M months after (or before, M negative) a month of a year.
Mese aggiungiMesi(Mese da, std::int64_t mesi)
{
    // Month 11 plus 3 gives t 14, so c is 1 and the result is month 2 of the next year.
    const std::int64_t t = da.mese + mesi;
    // floor((t - 1) / 12), also for t below 1
    std::int64_t c = (t - 1) / 12;
    // Integer division cuts toward zero. Month 1 less 1 gives t 0, where -1 / 12 is 0 with
    // remainder -1: c must drop to -1 to reach month 12 of the year before.
    if ((t - 1) % 12 < 0)
        --c;
    return {da.anno + c, t - 12 * c};
}

[[noreturn]] void fuoriCalendario()
{
    throw shared::ErroreEsecuzione(shared::ErroreEsecuzione::ChiamataNonValida,
                                   QStringLiteral("Chiamata di routine o argomento non validi."));
}

void controllaAnno(std::int64_t anno)
{
    if (anno < 100 || anno > 9999)
        fuoriCalendario();
}

vm::DateTime data(std::int64_t giorno, Mese m)
{
    // Checked while still 64 bits wide, before the narrowing to int.
    controllaAnno(m.anno);
    return vm::DateTime::fromDate(int(m.anno), int(m.mese), int(giorno));
}

vm::DateTime piuGiorni(const vm::DateTime &d, std::int64_t giorni)
{
    // Adding days can cross into another year, so the result is checked again.
    const vm::DateTime risultato = d.addDays(giorni);
    controllaAnno(risultato.year());
    return risultato;
}

} // namespace

int GiorniNelMese(int mese, int anno)
{
    return QDate(anno, mese, 1).daysInMonth();
}

vm::DateTime CalcolaDataScadenzaRata(const vm::DateTime &dataBase, std::int32_t rata, std::int32_t /*numeroRate*/,
                                     std::int32_t giorniDaPrimaRata, std::int32_t giorniTraRate,
                                     std::int32_t mesiTraRate, std::int32_t mesiDaPrimaRata,
                                     const QString &decorrenzaRate)
{
    std::int64_t giorno = dataBase.day();
    std::int64_t giorniTagliati = 0;

    const Mese primo = aggiungiMesi({dataBase.year(), dataBase.month()}, mesiDaPrimaRata);
    controllaAnno(primo.anno);
    const int lunghezzaPrimo = GiorniNelMese(int(primo.mese), int(primo.anno));
    if (giorno > lunghezzaPrimo) {
        // From 31 January with one month to the first instalment, 28 February 2025 cuts 3 days.
        // They are kept so that the second, a month later, can return to the 31st.
        giorniTagliati = giorno - lunghezzaPrimo;
        giorno = lunghezzaPrimo;
    }
    const vm::DateTime primaScadenza = piuGiorni(data(giorno, primo), giorniDaPrimaRata);

    vm::DateTime scadenza = primaScadenza;
    if (rata > 1) {
        // Widened to 64 bits so that the products with months and days below cannot overflow. An
        // instalment number of 1 or less takes the first due date.
        const std::int64_t dopo = std::int64_t(rata) - 1;
        std::int64_t giorno2 = primaScadenza.day() + giorniTagliati;
        const Mese mese2 = aggiungiMesi({primaScadenza.year(), primaScadenza.month()}, dopo * mesiTraRate);
        controllaAnno(mese2.anno);
        const int lunghezza2 = GiorniNelMese(int(mese2.mese), int(mese2.anno));
        if (giorno2 > lunghezza2)
            giorno2 = lunghezza2;
        scadenza = piuGiorni(data(giorno2, mese2), dopo * giorniTraRate);
    }

    // Comes last, since the month whose end counts is the one reached after all the moves.
    if (decorrenzaRate == TerminePagamento::FineMeseDataFattura())
        scadenza = vm::DateTime::fromDate(scadenza.year(), scadenza.month(), GiorniNelMese(scadenza.month(), scadenza.year()));
    return scadenza;
}

} // namespace vm::documents
