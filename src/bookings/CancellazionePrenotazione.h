#pragma once

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// Deleting a booking with everything that hangs on it in the booking tables: its header, every
// line of TabellaMovimenti (room lines, extras of every subsystem, deposits) and its guest rows,
// in one operation: a failure leaves the booking whole, and no workstation ever sees it in part.
// The guests' registry and the documents issued for the booking stay.
class CancellazionePrenotazione
{
public:
    CancellazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    bool esiste(std::int32_t indice) const;
    // False when nothing was deleted (the error routine has told the operator).
    bool cancella(std::int32_t indice);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
