#include "bookings/SoggiornoListino.h"

#include "rooms/PeriodoListino.h"

#include <algorithm>

namespace vm::bookings {

namespace {

bool vuoto(const std::optional<QString> &giorno)
{
    return giorno && giorno->trimmed().isEmpty();
}

bool pieno(const std::optional<QString> &giorno)
{
    return giorno && !giorno->trimmed().isEmpty();
}

} // namespace

SoggiornoListino::SoggiornoListino(const std::vector<RigaPrezzo> &righe)
{
    for (const RigaPrezzo &r : righe) {
        const Riga riga{r.dal.value_or(QString()), r.al.value_or(QString()), std::max(1, r.giorni), r.prezzo};
        if (pieno(r.dal) && pieno(r.al))
            m_conPeriodo.push_back(riga);
        else if (vuoto(r.dal) && vuoto(r.al))
            m_senzaPeriodo.push_back(riga);
        // One day empty and one not, or a NULL day: a row the walk never uses.
    }
    std::stable_sort(m_conPeriodo.begin(), m_conPeriodo.end(), [](const Riga &a, const Riga &b) { return a.giorni > b.giorni; });
    std::stable_sort(m_senzaPeriodo.begin(), m_senzaPeriodo.end(),
                     [](const Riga &a, const Riga &b) { return a.giorni < b.giorni; });
}

bool SoggiornoListino::bloccoNelPeriodo(const QString &dal, const QString &al, const vm::DateTime &notte, int giorni)
{
    const int anno = notte.year();
    // The period laid on the night's year and, for a period across the year end, the one that
    // began the December before.
    for (const int inizio : {anno, anno - 1}) {
        const auto primo = rooms::PeriodoListino::giorno(dal, inizio);
        auto ultimo = rooms::PeriodoListino::giorno(al, inizio);
        if (!primo || !ultimo)
            continue;
        if (*ultimo <= *primo)
            ultimo = rooms::PeriodoListino::giorno(al, inizio + 1);
        if (!ultimo)
            continue;
        if (primo->dayNumber() <= notte.dayNumber() && notte.dayNumber() + giorni <= ultimo->dayNumber() + 1)
            return true;
    }
    return false;
}

SoggiornoListino::Blocco SoggiornoListino::blocco(const vm::DateTime &notte, std::int64_t nottiRimaste) const
{
    for (const Riga &r : m_conPeriodo)
        if (r.giorni <= nottiRimaste && bloccoNelPeriodo(r.dal, r.al, notte, r.giorni))
            return {r.prezzo, r.giorni, true};
    // A row without period is not held to the nights left: it may run past the departure.
    if (!m_senzaPeriodo.empty())
        return {m_senzaPeriodo.front().prezzo, m_senzaPeriodo.front().giorni, true};
    return {};
}

SoggiornoListino::Prezzo SoggiornoListino::prezza(const vm::DateTime &arrivo, const vm::DateTime &partenza) const
{
    Prezzo esito;
    std::int64_t notte = arrivo.dayNumber();
    const std::int64_t fine = partenza.dayNumber();
    while (notte < fine) {
        const Blocco b = blocco(vm::DateTime::fromDays(notte), fine - notte);
        ++esito.blocchi;
        esito.importo += b.prezzo;
        if (!b.trovato)
            esito.completo = false;
        notte += b.notti;
    }
    return esito;
}

} // namespace vm::bookings
