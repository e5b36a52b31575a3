#pragma once

#include "db/DateTime.h"
#include "shared/RecordLetto.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::planning {

// One room line of an open booking, as the grouping list shows it.
struct RigaRaggruppamento {
    std::int32_t indice = 0; // the booking's Indice
    QString numero;          // NumeroPrenotazione
    QString data;            // DataPrenotazione, dd/mm/yyyy
    QString camera;          // NroCamera of the line
    QString dal, al;         // the line's arrival and departure, dd/mm/yyyy
};

// The list of the grouping form: the room lines of the open bookings that take a night of the
// period (a stay leaving on its first day or arriving on its last is not one), newest numbers
// first, then by room; and the bookings its marks select.
class RaggruppamentoElenco
{
public:
    // `azienda` empty: every company.
    static QList<RigaRaggruppamento> elenca(const vm::db::Database &db, const vm::DateTime &dal, const vm::DateTime &al,
                                            const QString &azienda);

    // The list with every booking it shows read whole (as the room booking declares it) at the
    // same moment: what the operator marks is what the list showed, and the merge compares each
    // marked booking from this reading, not from a later one.
    struct Letto {
        QList<RigaRaggruppamento> righe;
        QHash<std::int32_t, shared::RecordLetto> prenotazioni; // by Indice
    };
    static Letto leggi(const vm::db::Database &db, const vm::DateTime &dal, const vm::DateTime &al, const QString &azienda);

    // The marked bookings in list order, each taken once per run of marked rows of its key; rows
    // and marks side by side.
    static QList<std::int32_t> marcate(const QList<std::int32_t> &chiavi, const QList<bool> &segni);
};

} // namespace vm::planning
