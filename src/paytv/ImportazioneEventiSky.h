#pragma once

#include "bookings/AddebitoCamera.h"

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
// charging one event twice: each looks at the event's state again under it. The import lists no
// event to an operator: each is charged as that transaction reads it.
//
// An event of a booking already invoiced in full is asked about when an operator runs the import
// (once for each booking): No leaves it to import. Unattended, it is charged, the booking left not
// settled, and the event named for the caller to tell (messaggioDopoLaFattura).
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
        // The events charged, with no operator to ask, to a booking already invoiced in full:
        // "camera 101 del 12/07/2025: Prenotazione N° 1" each (messaggioDopoLaFattura).
        QStringList dopoLaFattura;
    };
    // What the operator is told of those events; empty when there is none.
    static QString messaggioPrezzi(const QStringList &eventi);
    static QString messaggioDopoLaFattura(const QStringList &eventi);

    // A price as the client program writes it: an Italian amount from 0 up (comma as decimal
    // separator, points between thousands, no exponent). Nothing when it is missing, empty or
    // anything else ("12.50", "abc", "1e5", "-5"), never read as 0, with its point dropped, as
    // 100.000 or as a credit.
    static std::optional<double> prezzo(const vm::db::Value &costo);
    // Called after each event with the events done and the events to do.
    using Avanzamento = std::function<void(int fatti, int totale)>;

    // The operator asked a question (Yes: true); none where no operator runs the import.
    using Domanda = std::function<bool(const QString &domanda)>;

    ImportazioneEventiSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Risultato ImportaEventiSky(const Avanzamento &avanzamento = {}, const Domanda &domanda = {});

    using SeFatturata = bookings::AddebitoCamera::SeFatturata;
    enum class Esito { Addebitato, NessunaPrenotazione, NonEseguito };
    struct Addebito {
        Esito esito = Esito::NonEseguito;
        std::int32_t riga = 0; // the extras line written
        std::int32_t prenotazione = 0; // the booking that covers the event
        // Its closing document is made: charged only with SeFatturata::Addebita, else NonEseguito.
        bool fatturata = false;
        bookings::AddebitoCamera::Esito camera; // what the charge did on the booking
    };
    // Charges one event to the first room line (in storage order) of the room that covers the
    // event's day and time: a day strictly inside the stay; the arrival day from the check-in
    // time on; the departure day up to the check-out time. A missing time covers only the days
    // inside a stay. Only open bookings take part: a closed one is billed no more, so an event of a
    // room let again after a closed booking goes to the new stay, or to none.
    Addebito ImportaEventoInPrenotazione(const QString &camera, const vm::DateTime &giorno, const std::optional<vm::DateTime> &ora,
                                         double prezzo, SeFatturata seFatturata = SeFatturata::Addebita);

    // The open booking whose room line covers the event, first in storage order; nothing when none.
    static std::optional<std::int32_t> prenotazioneCoperta(const vm::db::Database &db, const QString &camera,
                                                           const vm::DateTime &giorno, const std::optional<vm::DateTime> &ora,
                                                           const vm::DateTime &checkIn, const vm::DateTime &checkOut);

private:
    // One event: charged and marked, marked "No Pren.", or left as it was (false: stop; its price
    // no amount: noted in the result; its booking invoiced in full and `seFatturata` Rifiuta: the
    // booking in `daChiedere`).
    struct DaChiedere {
        std::int32_t prenotazione = 0;
        QString numero;
    };
    bool importaEvento(std::int32_t indice, Risultato &risultato, SeFatturata seFatturata, std::optional<DaChiedere> &daChiedere);
    void annullaAddebito(const Addebito &addebito);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::paytv
