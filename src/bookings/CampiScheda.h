#pragma once

#include "bookings/RigheTesto.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::bookings {

// How the booking form's fields and grid cells are read and written: keys, positions, counters
// and booking numbers by their leading number; amounts, quantities and VAT rates as the operator
// types them; days as dates.
class CampiScheda
{
public:
    // The number the text begins with ("." as the decimal point), rounded to a whole number; 0
    // when the text does not begin with one.
    static std::int32_t numero(const QString &testo);
    // The stored key column `colonna` of grid line `riga` shows, as numero() reads it: taken from
    // the stored row while the line is as loaded.
    static std::int32_t chiave(const RigheTesto &righe, int riga, int colonna);
    // An amount, quantity or rate (ConvertiInNumero); 0 for a text of more digits than a number holds.
    static double importo(const QString &testo);
    // Whether the text is a plain Italian number ("1.234,5", "-3").
    static bool numerico(const QString &testo);
    // The day a text names ("dd/mm/yyyy" and the other forms of a date), without its time of day;
    // nothing for a text that is no date.
    static std::optional<vm::DateTime> data(const QString &testo);
    // The day grid cell (riga, colonna) names, as data() reads its text: taken from the stored
    // value while the line is as loaded.
    static std::optional<vm::DateTime> data(const RigheTesto &righe, int riga, int colonna);
    // The same day as a stored field takes it: Null for a text that is no date.
    static vm::db::Value dataONull(const QString &testo);
    // A number as a plain text: no thousands separator, decimals only when it has any ("1,5", "3").
    static QString numeroSemplice(double valore);
    // The date text of a day, dd/mm/yyyy.
    static QString testoData(const vm::DateTime &giorno) { return giorno.toDateText(); }
};

} // namespace vm::bookings
