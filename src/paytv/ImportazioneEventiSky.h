#pragma once

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
class Value;
} // namespace vm::db

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::paytv {

// The import of the events bought in the rooms (TabellaRigheSky of the pay-TV archive) as extras
// of the room bookings that cover them: one "Eventi Sky" line per event, and the event marked
// "Importato"; an event that no booking covers is marked "No Pren." and tried again at the next
// import. An event whose state is missing is not taken. An event whose price is no amount is
// neither charged nor marked: it stays to import, and the caller tells the operator.
//
// An event's charge and its mark are kept or lost together: the mark is written in a transaction
// of the pay-TV archive that holds its lock while the charge is written, and a charge whose mark
// cannot be stored is taken back. That lock also keeps two imports (two workstations) from
// charging one event twice: each looks at the event's state again under it.
class ImportazioneEventiSky
{
public:
    static constexpr const char *Importato = "Importato";
    static constexpr const char *NoPren = "No Pren.";
    static constexpr const char *TipoAccessorio = "Eventi Sky";
    static constexpr const char *Descrizione = "Acquisto eventi sky";

    struct Risultato {
        int importati = 0;
        int senzaPrenotazione = 0;
        bool completata = true; // false when a failure stopped it (the operator was told)
        // The events left to import because their price is no amount: "camera 101 del 12/07/2025:
        // «12.50»" each. The caller tells the operator (messaggioPrezzi).
        QStringList prezziNonLeggibili;
    };
    // What the operator is told of those events; empty when there is none.
    static QString messaggioPrezzi(const QStringList &eventi);

    // A price as the client program writes it: an Italian amount from 0 up (comma as decimal
    // separator, points between thousands, no exponent). Nothing when it is missing, empty or
    // anything else ("12.50", "abc", "1e5", "-5"), never read as 0, with its point dropped, as
    // 100.000 or as a credit.
    static std::optional<double> prezzo(const vm::db::Value &costo);
    // Called after each event with the events done and the events to do.
    using Avanzamento = std::function<void(int fatti, int totale)>;

    ImportazioneEventiSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Risultato ImportaEventiSky(const Avanzamento &avanzamento = {});

    enum class Esito { Addebitato, NessunaPrenotazione, NonEseguito };
    struct Addebito {
        Esito esito = Esito::NonEseguito;
        std::int32_t riga = 0; // the extras line written
    };
    // Charges one event to the first room line (in storage order) of the room that covers the
    // event's day and time: a day strictly inside the stay; the arrival day from the check-in
    // time on; the departure day up to the check-out time. A missing time covers only the days
    // inside a stay. Only open bookings take part: a closed one is billed no more, so an event of a
    // room let again after a closed booking goes to the new stay, or to none.
    Addebito ImportaEventoInPrenotazione(const QString &camera, const vm::DateTime &giorno,
                                         const std::optional<vm::DateTime> &ora, double prezzo);

    // The open booking whose room line covers the event, first in storage order; nothing when none.
    static std::optional<std::int32_t> prenotazioneCoperta(const vm::db::Database &db, const QString &camera,
                                                           const vm::DateTime &giorno, const std::optional<vm::DateTime> &ora,
                                                           const vm::DateTime &checkIn, const vm::DateTime &checkOut);

private:
    // One event: charged and marked, marked "No Pren.", or left as it was (false: stop; its price
    // no amount: noted in the result).
    bool importaEvento(std::int32_t indice, Risultato &risultato);
    void annullaAddebito(std::int32_t riga);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::paytv
