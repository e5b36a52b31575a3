#pragma once

#include <QString>

#include <optional>

namespace vm {
class DateTime;
}

namespace vm::db {
class Database;
}

namespace vm::halls {

// What the price lists give a hall booked for a list, a hall type and an event: the price of each
// booked day, and the unit prices of its meals. Texts compare as the archive compares them (case
// ignored); where several rows answer, the first stored one is used.
class PrezziSale
{
public:
    struct PrezzoGiorno {
        double prezzo = 0;
        double iva = 0;
    };
    struct PrezziPasti {
        double colazione = 0;
        double pranzo = 0;
        double cena = 0;
    };

    // The weekday text of the price list for a weekday counted from Sunday = 1; "" outside 1..7.
    static QString ConvertiInGiorno(int giornoSettimana);

    // The price of one day: the row of the list, hall type and event for the day's weekday, else
    // its "<Tutti>" row, else the "<Tutti>" row of the list and hall type with an empty event.
    // Nothing when none answers. Throws on a failure of the archive.
    static std::optional<PrezzoGiorno> prezzoGiorno(const vm::db::Database &db, const QString &listino, const QString &codiceTipologia,
                                                    const QString &evento, const vm::DateTime &giorno);
    // The meal prices of the list and event, else of the list whatever the event.
    static std::optional<PrezziPasti> prezziPasti(const vm::db::Database &db, const QString &listino, const QString &evento);
};

} // namespace vm::halls
