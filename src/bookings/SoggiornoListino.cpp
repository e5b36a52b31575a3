#include "bookings/SoggiornoListino.h"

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
        const int giorni = std::max(1, r.giorni);
        if (pieno(r.dal) && pieno(r.al))
            m_conPeriodo.push_back({rooms::PeriodoListino::leggi(*r.dal), rooms::PeriodoListino::leggi(*r.al), giorni, r.prezzo});
        else if (vuoto(r.dal) && vuoto(r.al))
            m_senzaPeriodo.push_back({std::nullopt, std::nullopt, giorni, r.prezzo});
        // One day empty and one not, or a NULL day: a row the walk never uses.
    }
    std::stable_sort(m_conPeriodo.begin(), m_conPeriodo.end(), [](const Riga &a, const Riga &b) { return a.giorni > b.giorni; });
    std::stable_sort(m_senzaPeriodo.begin(), m_senzaPeriodo.end(),
                     [](const Riga &a, const Riga &b) { return a.giorni < b.giorni; });
}

SoggiornoListino::Periodo SoggiornoListino::periodo(Giorno dal, Giorno al, int anno)
{
    if (!dal || !al)
        return {};
    // An Al on or before its Dal, as typed: the period runs into the next year. Decided on the days
    // typed, not on this year's: "28/02"-"29/02" is the last two days of February, never a whole
    // year because 29/02 reads as 28/02 in a common one.
    const bool attraversaAnno = al->mese < dal->mese || (al->mese == dal->mese && al->giorno <= dal->giorno);
    return {rooms::PeriodoListino::giorno(*dal, anno).dayNumber(),
            rooms::PeriodoListino::giorno(*al, attraversaAnno ? anno + 1 : anno).dayNumber()};
}

const std::vector<SoggiornoListino::Periodo> &SoggiornoListino::periodi(int anno) const
{
    auto it = m_periodi.find(anno);
    if (it == m_periodi.end()) {
        std::vector<Periodo> laid;
        laid.reserve(m_conPeriodo.size());
        for (const Riga &r : m_conPeriodo)
            laid.push_back(periodo(r.dal, r.al, anno));
        it = m_periodi.emplace(anno, std::move(laid)).first;
    }
    return it->second;
}

bool SoggiornoListino::nelPeriodo(const Periodo &p, std::int64_t notte, int giorni)
{
    return p.primo <= notte && notte + giorni <= p.ultimo + 1;
}

SoggiornoListino::Blocco SoggiornoListino::blocco(const vm::DateTime &notte, std::int64_t nottiRimaste) const
{
    // The periods laid on the night's year and, for a period across the year end, the ones that
    // began the December before.
    const std::int64_t giorno = notte.dayNumber();
    const int anno = notte.year();
    const std::vector<Periodo> &questAnno = periodi(anno);
    const std::vector<Periodo> &annoPrima = periodi(anno - 1);
    for (size_t i = 0; i < m_conPeriodo.size(); ++i) {
        const Riga &r = m_conPeriodo[i];
        if (r.giorni <= nottiRimaste && (nelPeriodo(questAnno[i], giorno, r.giorni) || nelPeriodo(annoPrima[i], giorno, r.giorni)))
            return {r.prezzo, r.giorni, true};
    }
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
