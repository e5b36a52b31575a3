#pragma once

#include "db/DateTime.h"

#include <QString>

#include <optional>

namespace vm::rooms {

// The days that open and close the period of a price row, "GG/MM" without a year (one or two
// digits each, stored as typed). 29/02 is a day of every period: in a common year it reads as
// 28/02, for the price list editor and the stay-price engine alike.
class PeriodoListino
{
public:
    // A period day as typed, read once and laid on any year.
    struct GiornoMese {
        int giorno = 0;
        int mese = 0;
    };
    // The day and month of the text; nothing for a text that is no day of the year.
    static std::optional<GiornoMese> leggi(const QString &testo);
    // The day in `anno` (29/02 as 28/02 in a common year).
    static vm::DateTime giorno(GiornoMese giornoMese, int anno);
    // The day in `anno`; nothing for a text that is no day of the year.
    static std::optional<vm::DateTime> giorno(const QString &testo, int anno);
    // Whether the text is a period day.
    static bool valido(const QString &testo);
};

} // namespace vm::rooms
