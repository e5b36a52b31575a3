#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::bookings {

// A charge put on the bill of a room from another area (a restaurant meal, a beach booking, a
// telephone call, a pay-TV event): an extra of the room booking, and the booking's stored Totale
// kept equal to its lines, so that the booking history and the statistics read what the booking
// form shows. Both run inside the caller's transaction, so the line and the total are written
// together or not at all.
class AddebitoCamera
{
public:
    struct Riga {
        std::int32_t prenotazione = 0; // the room booking
        vm::DateTime data;             // the day of the charge
        QString tipoAccessorio;        // "Telefono", "Eventi Sky"
        QString descrizione;
        double importo = 0;
        double iva = 0;
        QString nroCamera;
    };

    // Whether the room booking is stored and open: a charge goes only on a bill that will be made,
    // so a booking deleted or closed (at another workstation too) since it was picked takes none.
    static bool aperta(const vm::db::Database &db, std::int32_t prenotazione);
    static QString messaggioNonAperta()
    {
        return QStringLiteral("Attenzione, la prenotazione della camera non esiste più o è stata chiusa: nulla è stato addebitato.");
    }

    // Adds the extra (kind "Accessori", no price-list row, quantity 1) and brings the booking's total
    // in line; the Indice of the line written. The caller has checked that the booking is open.
    static std::int32_t aggiungi(const vm::db::Database &db, const Riga &riga);

    // Writes into the booking's header the total the booking form computes from its stored lines:
    // the amounts of every line (rooms and extras), less the discount, plus the guests' board
    // totals, to the cent; 0 when no line has an amount. Call it after any line of the booking was
    // added or taken away by a charge.
    static void allineaTotale(const vm::db::Database &db, std::int32_t prenotazione);
    // That total, without writing it; nothing for a booking not stored.
    static std::optional<double> totale(const vm::db::Database &db, std::int32_t prenotazione);
};

} // namespace vm::bookings
