#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// The meals of the hotel guests, kept in step with their board: one booking per guest of a room
// booking, meal and day ("Interna", 1 cover) for every guest whose board and stay give the meal
// (breakfast from the day after arrival up to the departure day, lunch strictly inside the stay on
// full board, dinner from the arrival day to the day before departure on half and full board).
// An automatic booking is recognised by its two links to the guest; one whose guest row is gone or
// carries another board becomes "Pren. Cancellata" with 0 covers, and valid again with 1 cover
// when the guest row is back with the same board. Nothing is ever deleted here.
class PrenotazioniAutomatiche
{
public:
    struct OrariPasti {
        vm::DateTime colazione, pranzo, cena; // times of day; 00:00 when not configured
    };

    struct Esito {
        int aggiunte = 0;
        int ricontrollate = 0;
    };

    // Whether a guest of board `trattamento`, staying from `arrivo` to `partenza`, has the meal
    // `tipo` on `giorno` (days compared, times ignored).
    static bool spettaPasto(const QString &tipo, const QString &trattamento, const vm::DateTime &arrivo,
                            const vm::DateTime &partenza, const vm::DateTime &giorno);

    // The re-check of the day's automatic bookings, then the breakfasts, lunches and dinners of
    // the day. Runs inside the caller's transaction; a meal that exists already under its key
    // (guest, room booking, meal, day), in whatever state, is never added again.
    static Esito aggiorna(const vm::db::Database &db, const vm::DateTime &giorno, const OrariPasti &orari);

    static bool esiste(const vm::db::Database &db, std::int64_t cliente, std::int64_t prenotazione, const QString &tipo,
                       const vm::DateTime &giorno);
};

} // namespace vm::restaurant
