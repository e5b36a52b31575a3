#pragma once

#include "db/DateTime.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::planning {

// The arrivals and the nights of presence of the guests marked as arrived, over the whole archive
// (every booking, open or closed, every company): for the month up to a reference date and for
// that date. A night belongs to the day it begins on: a guest spends the nights from the arrival
// day to the day before departure. Read from the indexes of the period alone, whatever the years
// of history: the arrival-date index and the interval index of the stays.
class ArriviPresenze
{
public:
    struct Conteggi {
        std::int64_t presenzeMese = 0;
        std::int64_t presenzeGiorno = 0;
        std::int64_t arriviMese = 0;
        std::int64_t arriviGiorno = 0;
    };

    ArriviPresenze(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Conteggi conta(const vm::DateTime &riferimento) const;

    // The first and last day of a month; nothing for a month outside 1 to 12.
    static std::optional<std::pair<vm::DateTime, vm::DateTime>> CalcolaDate(int mese, int anno);
    // The nights of a stay from `arrivo` to `partenza` that begin on a day from `inizio` to `fine`.
    static std::int64_t notti(const vm::DateTime &arrivo, const vm::DateTime &partenza, const vm::DateTime &inizio,
                              const vm::DateTime &fine);

private:
    std::int64_t presenze(const vm::DateTime &inizio, const vm::DateTime &fine) const;
    std::int64_t arrivi(const vm::DateTime &inizio, const vm::DateTime &fine) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::planning
