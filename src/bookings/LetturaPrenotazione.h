#pragma once

#include "bookings/SchedaPrenotazione.h"

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// Reading a stored booking back into the form: the header as its fields show it, the room lines
// in their order, the extras (of one type when the filter names one) with the list of those read,
// and the guests; and the booking a step of the form goes to. Failures go to the shared error
// routine; what cannot be read comes back empty. The booking is read whole in one reading
// (RecordPrenotazione), what the save and the delete compare with what is stored then; each part
// alone is made from such a reading.
class LetturaPrenotazione
{
public:
    struct Testata {
        bool trovata = false; // no header: the form keeps what it shows
        TestataPrenotazione campi;
    };

    LetturaPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The booking whole, in one reading; nothing read when the archive cannot be read.
    shared::RecordLetto leggi(std::int32_t indice) const;
    // The deposits of a reading read again (after the deposits window, a document that marked
    // them): the rest of the reading stays of its moment.
    void rileggiAcconti(shared::RecordLetto &letto) const;

    // CaricaPrenotazione: the header (ListinoCamere, Totale and TotaleAcconto are not read: the
    // form keeps its own list and computes its totals) and the room lines by IndiceRiga.
    Testata testata(std::int32_t indice) const;
    RigheCamere camere(std::int32_t indice) const;
    // Aggiorna_Click: the extras by IndiceRiga (lines without one first), of type `tipo` when it is
    // not empty; their amounts formatted.
    RigheAccessori accessori(std::int32_t indice, const QString &tipo) const;
    // AggiornaAnagrafiche_Click: the guest rows by IndiceRiga.
    RigheAnagrafiche anagrafiche(std::int32_t indice) const;
    // The whole booking as the form loads it (the extras of every type), with what its save
    // compares: the form's values as loaded are the values read.
    SchedaPrenotazione carica(std::int32_t indice) const;

    // Avanti_Click / Indietro_Click: the booking after (or before) `indice` in the order of Indice;
    // from a booking not saved (0), the last one either way. Nothing at either end.
    std::optional<std::int32_t> passo(std::int32_t indice, bool avanti) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
