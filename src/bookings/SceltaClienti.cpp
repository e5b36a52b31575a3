/*
 * Copies the named lines of a grid into a separate list for storing and records the grid line each
 * came from, so that a grid line can later be found among the stored ones.
 */
#include "bookings/SceltaClienti.h"

namespace vm::bookings {

std::optional<SceltaClienti::Scelta> SceltaClienti::scegli(const RigheTesto &griglia, int colonnaNome, const std::function<bool()> &conferma)
{
    Scelta scelta{RigheTesto(griglia.colonne()), {}};
    if (griglia.vuota()) {
        if (!conferma())
            return std::nullopt;
    } else {
        for (int r = 0; r < griglia.righe(); ++r)
            if (!griglia.cella(r, colonnaNome).trimmed().isEmpty()) {
                // Both lists grow together: entry i of origine belongs to line i of righe.
                scelta.righe.aggiungi(griglia.riga(r));
                scelta.origine.append(r);
            }
    }
    // Stored without customers: one empty line stands in their place.
    if (scelta.righe.vuota()) {
        scelta.righe.aggiungi();
        scelta.origine.append(-1);
    }
    return scelta;
}

std::optional<int> SceltaClienti::posizione(const Scelta &scelta, int riga)
{
    // The check on riga keeps -1 from matching the empty line's mark.
    const qsizetype i = scelta.origine.indexOf(riga);
    return riga >= 0 && i >= 0 ? std::optional<int>(int(i)) : std::nullopt;
}

} // namespace vm::bookings
