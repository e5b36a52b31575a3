#pragma once

#include <optional>

#include "db/DateTime.h"

#include <QString>

namespace vm::frontdesk {

// The board's period and floor as the main window's toolbar moves them: the period always ends at
// least one day after it begins, whichever control moves it.
struct MainWindowPeriod {
    vm::DateTime dal;
    vm::DateTime al;

    // "OGGI": today to tomorrow.
    static MainWindowPeriod oggi(const vm::DateTime &today);

    void MenoArrivo();   // arrival one day earlier
    void PiuArrivo();    // arrival one day later, departure pushed on when reached
    void MenoPartenza(); // departure one day earlier, arrival pulled back when reached
    void PiuPartenza();  // departure one day later
    // A date chosen in a picker: the other date moves when the period would be empty.
    void dalCambiato();
    void alCambiato();

    // The floor shown in the floor box: the whole number typed ("1.000" is 1000), 0 for a text
    // without digits (no floor given); nothing for a text that is no whole number ("2b", "1,5",
    // "1.234,50"), which is never read as another floor.
    static std::optional<int> numeroPiano(const QString &text);
};

} // namespace vm::frontdesk
