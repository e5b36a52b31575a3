#pragma once

#include "rooms/PeriodoListino.h"

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vm::bookings {

// One price row as the stay walk reads it: a block of `giorni` nights priced as a whole, inside
// the period Dal..Al ("GG/MM", no year) or, with both empty, outside any period. A NULL day is
// kept apart from the empty text: such a row is never used.
struct RigaPrezzo {
    std::optional<QString> dal;
    std::optional<QString> al;
    int giorni = 1;
    double prezzo = 0;
};

// The walk of a stay over the rows of one room type (or board) of one price list: from the
// arrival night to the night before departure, each step takes the longest block that fits into
// the nights left and lies wholly inside its period, else the shortest row without period, else
// prices the night at 0 and marks the list incomplete.
//
// A period is laid on the calendar year of the night; one whose Al is on or before its Dal runs
// into the next year, and it also covers the January nights of the period that began the
// previous December. A period day "29/02" is 28/02 in a common year. A block shorter than one
// night counts as one night, so every step moves on.
class SoggiornoListino
{
public:
    struct Prezzo {
        double importo = 0;
        bool completo = true; // every night had a row
        int blocchi = 0;      // block lookups made
    };

    explicit SoggiornoListino(const std::vector<RigaPrezzo> &righe);

    Prezzo prezza(const vm::DateTime &arrivo, const vm::DateTime &partenza) const;

private:
    // A row's period laid on a year: its first and last day; none when a day does not exist.
    struct Periodo {
        std::int64_t primo = 0;
        std::int64_t ultimo = -1;
    };
    using Giorno = std::optional<vm::rooms::PeriodoListino::GiornoMese>;
    static Periodo periodo(Giorno dal, Giorno al, int anno);
    // The periods of the rows with a period, laid on `anno`, worked out once per year.
    const std::vector<Periodo> &periodi(int anno) const;
    static bool nelPeriodo(const Periodo &p, std::int64_t notte, int giorni);

    struct Blocco {
        double prezzo = 0;
        int notti = 1;
        bool trovato = false;
    };
    Blocco blocco(const vm::DateTime &notte, std::int64_t nottiRimaste) const;

    struct Riga {
        Giorno dal; // read once from the text; none for a text that is no day
        Giorno al;
        int giorni;
        double prezzo;
    };
    std::vector<Riga> m_conPeriodo;   // longest block first, stored order among equals
    std::vector<Riga> m_senzaPeriodo; // shortest block first, stored order among equals
    mutable std::unordered_map<int, std::vector<Periodo>> m_periodi;
};

} // namespace vm::bookings
