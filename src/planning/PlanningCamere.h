#pragma once

#include "db/Database.h"

#include <QString>

#include <optional>
#include <vector>

namespace vm::planning {

// The rooms of the occupancy chart: every room with a number, or those of one floor, of one
// company when one is chosen; with their floors and the colours of their room types, read in one
// selection.
class PlanningCamere
{
public:
    struct Filtro {
        std::optional<std::int64_t> piano; // none: every floor
        QString azienda;                   // "": every company
    };
    struct Camera {
        QString nroCamera; // as stored
        std::int64_t nroPiano = 0;
        double colore = 0; // the room type's colour; 0 for a room without a type or a colour
    };

    // All rooms by floor and then by number; one floor by number; numbers by their leading
    // digits as numbers (9 before 10, "1A" as 1), then as texts.
    static std::vector<Camera> elenco(const db::Database &db, const Filtro &filtro);

    // The nearest floor above (`su`) or below the floor given among the rooms, of the company when
    // one is given; none when there is no such floor.
    static std::optional<std::int64_t> pianoVicino(const db::Database &db, double piano, bool su, const QString &azienda);

    // The leading number of a text, as the old engine's Val reads it ("1A" 1, "A1" 0, " 12" 12).
    static double valoreIniziale(const QString &testo);
};

} // namespace vm::planning
