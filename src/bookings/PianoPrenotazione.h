#pragma once

#include "bookings/SchedaPrenotazione.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheDaRegistrare.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::bookings {

// What the save of a room booking writes, worked out inside its operation from what the form
// loaded and what is stored now (several workstations work on one archive). The header's own
// columns are written whole, and refused when another workstation changed them since the load;
// what other windows keep (the document's reference, the settled and the closed flags) is
// written only where the operator changed it on the form; the room lines, extras and guests are
// saved by their keys. A booking stored once and gone since is refused, never stored again.
struct PianoPrenotazione {
    using Riga = shared::RigheDaRegistrare::Riga;

    // The header columns that other windows keep: the totals the save works out from the stored
    // rows, and those written only when changed on the form.
    static const QStringList &colonneTenute();

    // The kept columns to write, by name, each as the form would write it.
    QStringList tenuteDaScrivere;
    // The closed flag the booking keeps: its room lines carry it.
    bool chiusa = false;

    shared::RigheDaRegistrare::Piano camere, accessori, anagrafiche;
    // The booking's room lines as stored when the save runs (nothing for a new booking).
    shared::RigheCaricate camereOra;
    // Each set as the form loaded it and as it holds it now; for the room lines, the grid line of
    // each line now (the empty line the grid may keep is no stay and is left out).
    QList<Riga> camereCaricate, camereAdesso, accessoriCaricati, accessoriAdesso, anagraficheCaricate, anagraficheAdesso;
    QList<int> righeCamere;
    // The police export's stamp of each guest as the form loaded it, by key: written only where
    // the operator changed it.
    QHash<std::int64_t, QString> timbri;

    // A clash: the booking as the form loaded it, and what happened to it. Nothing is written.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;

    // `caricata` read in full for a stored booking; for a new one (`chiave` 0) every row is added.
    static PianoPrenotazione di(const vm::db::Database &db, std::int32_t chiave, const SchedaPrenotazione &scheda,
                                const PrenotazioneCaricata &caricata);

    // The value a kept column takes from the form.
    static vm::db::Value valoreTenuto(const TestataPrenotazione &t, const QString &colonna);
};

} // namespace vm::bookings
