#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "db/DateTime.h"

#include <optional>

namespace vm::beach {

// The season of a year and what it makes of a booked place: the three flags stored with the place
// and the caption of its tab.
class PostiPrenotazioneSpiaggia
{
public:
    struct Stagione {
        std::optional<vm::DateTime> dal, al;
        // The season of `anno` from the "dd/mm" settings StagionaleDal and StagionaleAl.
        static Stagione di(const QString &stagionaleDal, const QString &stagionaleAl, int anno);
        bool coincide(const vm::DateTime &da, const vm::DateTime &a) const { return dal && al && *dal == da && *al == a; }
    };
    struct Flag {
        bool giornaliero = false; // more than one day
        bool periodo = false;     // more than one day, and not the season
        bool stagionale = false;  // exactly the season of the current year
    };

    static Flag flag(const vm::DateTime &dal, const vm::DateTime &al, const Stagione &stagione);

    // "(" code ") " name " N°" number "  (" first " - " last ")" and, for a place added in the
    // form, three blanks more.
    static QString didascalia(const PostoPrenotazioneSpiaggia &posto, bool aggiunto);
    static constexpr const char *TabAggiungi = "  Aggiungi ...";
};

} // namespace vm::beach
