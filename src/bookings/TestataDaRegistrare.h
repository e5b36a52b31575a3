#pragma once

#include "db/Database.h"

#include <cstdint>
#include <optional>

namespace vm::shared {
class RigheCaricate;
}

namespace vm::bookings {

// What the saves of the room, beach and hall bookings work out for a booking's header from the
// rows stored, inside their own operation: the totals other windows keep.
class TestataDaRegistrare
{
public:
    // The archive's tables of the booking headers, keyed by Indice.
    enum class Tabella { Camere, Spiaggia, Sale };

    // The booking's deposits as stored now: the sum of Dare of its "Acconto" rows, to the cent.
    static double totaleAcconti(const vm::db::Database &db, Tabella tabella, std::int32_t chiave);
    // A room booking's total as AddebitoCamera::totale works it out (0 for a booking not stored)
    // and its deposits as totaleAcconti, from one reading of its lines: the same sums, over the
    // same rows in the same order.
    struct TotaliCamera {
        double totale = 0;
        double acconti = 0;
    };
    static TotaliCamera totaliCamera(const vm::db::Database &db, std::int32_t chiave);
    // The same from the booking's lines (`righe`, every line stored with its key) and guests
    // (`ospiti`) as stored, with the discount `abbuono` its stored header holds: to the cent what
    // the archive works out, whatever the order of the rows. Nothing where the archive alone can
    // tell (a value that is no number, an amount not to the cent or beyond any booking's, a line
    // without a key), for the caller to ask it.
    static std::optional<TotaliCamera> totaliCamera(const shared::RigheCaricate &righe, const shared::RigheCaricate &ospiti,
                                                    const vm::db::Value &abbuono);
    // An amount written as a total: to the cent.
    static double alCentesimo(double importo);
};

} // namespace vm::bookings
