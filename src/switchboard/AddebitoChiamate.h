#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// Charging the imported calls to the guests in the rooms: every call not charged yet goes, as an
// extra of kind "Telefono", to the open booking that holds its room on the night the call belongs
// to, and is marked "Addebitato"; a call without such a booking is marked "Non Addebitato" and
// tried again at every later charging. Each call is charged in one transaction that first claims
// it, so that two workstations charging at once never charge one call twice, and charged as that
// transaction reads it: the charging lists no call to an operator, and charges what is stored.
// No operator is there to ask about a booking already invoiced in full: the call is charged, the
// booking left not settled, and the call's "Addebitato a" says it (DopoLaFattura).
class AddebitoChiamate
{
public:
    static constexpr const char *Addebitato = "Addebitato";
    static constexpr const char *NonAddebitato = "Non Addebitato";
    static constexpr const char *NessunaPrenotazione = "Nessuna prenotazione trovata";
    // After the booking's description, for a call charged to a booking already invoiced in full.
    static constexpr const char *DopoLaFattura = " (già fatturata a saldo: addebito da fatturare)";

    struct Esito {
        int addebitate = 0;
        int nonAddebitate = 0;
        bool completo = true; // false: the archive could not be read or written, the rest waits
    };

    AddebitoChiamate(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori, vm::shared::Avvisi &avvisi);

    // Every call whose state is not "Addebitato", in the order stored. Shows nothing.
    Esito AddebitaMovimenti();

    // The day whose night a call belongs to: its own day from the check-in hour on, else the day
    // before (a call at 09:00 belongs to the night begun the evening before).
    static vm::DateTime giornoDiRicerca(const vm::DateTime &data, const vm::DateTime &ora, const vm::DateTime &checkIn);
    // The charge line's text: "Ora 14:00:00 - Durata: 00:02:00".
    static QString descrizione(const vm::DateTime &ora, const vm::DateTime &durata);
    // The booking of the first open room line of the room whose stay covers the night of the day:
    // arrived on it or before, leaving after it. None for an empty room.
    static std::optional<std::int32_t> prenotazioneDellaNotte(const vm::db::Database &db, const QString &nroCamera,
                                                              const vm::DateTime &giorno);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
    vm::shared::Avvisi &m_avvisi;
};

} // namespace vm::switchboard
