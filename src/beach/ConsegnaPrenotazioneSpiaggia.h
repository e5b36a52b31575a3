#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace vm::shared {
struct StatoGlobale;
}

namespace vm::beach {

// A beach place with the period it is booked for, as the map hands it to a new booking.
struct PostoSpiaggia {
    QString codiceArticolo;
    QString numero;
    vm::DateTime dal;
    vm::DateTime al;
};

// How the beach map reaches the beach booking form (F_PrenotazioneSpiaggia) and the picker of the
// bookings on one place (F_SelezionaPrenotazione). The map puts what it hands over into the shared
// state (consegne): IndicePrenotazioneSpiaggiaDaAprire, the place whose tab is selected
// (CodiceArticoloSpiaggiaSelezionato, NumeroArticoloSpiaggiaSelezionato) and the places of a new
// booking (ElencoPrenotazioneMultiplaSpiaggia, rows 1 to 100, dates dd/mm/yyyy); the booking form
// reads them when it loads and clears the key. The program plugs the booking forms in; tests plug
// a recording stand-in. A member left empty means the form is not there: the map opens nothing.
struct ConsegnaPrenotazioneSpiaggia {
    // Whether F_PrenotazioneSpiaggia is loaded (it then takes nothing when shown again).
    std::function<bool()> prenotazioneAperta;
    // Shows F_PrenotazioneSpiaggia, not modal; loading it takes the hand-over from the shared state.
    std::function<void()> apriPrenotazione;
    // With the booking form already open: offers it the hand-over now in the shared state. The open
    // form takes it (after its own unsaved-changes question) and answers true, or keeps what it
    // holds and answers false. Empty: an open form never takes a hand-over, the map refuses it.
    std::function<bool()> consegnaAPrenotazioneAperta;
    // F_SelezionaPrenotazione, shown modally on the booking lines of the place that meet dal..al;
    // answers the booking chosen with "CONFERMA" (also left in IndicePrenotazioneSpiaggiaDaAprire),
    // 0 for "ANNULLA".
    std::function<std::int32_t(const QString &codiceArticolo, const QString &numero, const vm::DateTime &dal,
                               const vm::DateTime &al)>
        selezionaPrenotazione;

    // Writes the places into rows 1.. of ElencoPrenotazioneMultiplaSpiaggia (at most 100; the
    // rows after them emptied); answers how many were written.
    static int scriviElenco(shared::StatoGlobale &stato, const QList<PostoSpiaggia> &posti);
    // Empties rows 1 to 100 of ElencoPrenotazioneMultiplaSpiaggia.
    static void svuotaElenco(shared::StatoGlobale &stato);
    // The places in rows 1.. up to the first row with an empty code, as the booking form takes them;
    // a date that cannot be read stays a null date.
    static QList<PostoSpiaggia> leggiElenco(const shared::StatoGlobale &stato);

    static constexpr int MassimoPosti = 100;
};

} // namespace vm::beach
