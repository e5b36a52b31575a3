#pragma once

#include "beach/PrenotazioneSpiaggiaCaricata.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheDaRegistrare.h"

#include "db/Value.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::beach {

// What the save of a beach booking writes, worked out inside its operation from what the form
// loaded and what is stored now, as the room bookings do (bookings::PianoPrenotazione): the
// header's own columns written whole, and refused when changed elsewhere since the load; the
// reference of a document or a charge and the settled flag written only where the operator changed
// them; the places, the priced lines and the customers saved by their keys. A booking stored once
// and gone since is refused, never stored again.
struct PianoPrenotazioneSpiaggia {
    using Riga = shared::RigheDaRegistrare::Riga;

    // The header columns that other windows keep.
    static const QStringList &colonneTenute();
    // The value a kept column takes from the form.
    static vm::db::Value valoreTenuto(const TestataPrenotazioneSpiaggia &t, const QString &colonna);

    QStringList tenuteDaScrivere;
    shared::RigheDaRegistrare::Piano posti, righe, clienti;
    QList<Riga> postiCaricati, postiAdesso, righeCaricate, righeAdesso, clientiCaricati, clientiAdesso;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;

    // `p`: the booking as it is to be stored (its customers those to store); `caricata` read in
    // full for a stored booking; for a new one (`chiave` 0) every row is added.
    static PianoPrenotazioneSpiaggia di(const vm::db::Database &db, std::int32_t chiave, const PrenotazioneSpiaggia &p,
                                        const PrenotazioneSpiaggiaCaricata &caricata);
};

} // namespace vm::beach
