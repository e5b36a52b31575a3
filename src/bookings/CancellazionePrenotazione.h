#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// Deleting a booking with everything that hangs on it in the booking tables: its header, every
// line of TabellaMovimenti (room lines, extras of every subsystem, deposits) and its guest rows,
// in one operation: a failure leaves the booking whole, and no workstation ever sees it in part.
// The guests' registry and the documents issued for the booking stay. A booking the form loaded is
// deleted only when nothing of it changed, and nothing came to it, at another workstation since:
// its deposits and the other areas' charges, which the form never showed, included. What the other
// areas keep of a charge to the booking goes with it, in the same write: the meal, the beach
// booking and the call charged to it show as not charged, to be charged again.
class CancellazionePrenotazione
{
public:
    // Inside the delete's write, before the booking's lines go: the charge links that point at the
    // booking `indice` or at its lines cleared.
    static void sciogliAddebiti(const vm::db::Database &db, std::int32_t indice);
    // Inside a write, before the lines `righe` go: the charges made as those lines left not charged.
    static void sciogliAddebitiDelleRighe(const vm::db::Database &db, const QList<std::int64_t> &righe);

    CancellazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    bool esiste(std::int32_t indice) const;
    // False when nothing was deleted (the error routine has told the operator).
    bool cancella(std::int32_t indice);
    // The booking as the form loaded it (`caricata`) and shows its header (`mostrata`): false when
    // nothing was deleted, `conflitto` naming the booking when it changed elsewhere.
    bool cancella(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                  std::optional<shared::AltraPostazione::Conflitto> &conflitto);

private:
    static void sciogliChiamateDelleRighe(const vm::db::Database &db, const QList<std::int64_t> &righe);
    bool cancella(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                  std::optional<shared::AltraPostazione::Conflitto> &conflitto);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
