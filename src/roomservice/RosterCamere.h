#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::roomservice {

// The cleaning roster: one row per room of the room plan, with the cleaning group that
// housekeeping gives it. The refresh brings floor, number and type from the room plan (matched by
// the room number); a room that leaves the plan keeps its row, inactive, with its group, and finds
// it again when it comes back. Each operation below that writes belongs in one transaction of
// its caller; each throws the archive's errors.
class RosterCamere
{
public:
    // The columns of a listed row.
    enum Colonna { Indice, NroPiano, NroCamera, CodiceTipologia, Gruppo, Attivo, Colonne };

    // Every row inactive, then active again for each room of the plan (of every company): the
    // first row of its number takes floor, number and type; a room without one gets a new row
    // without a group. An empty roster gets one row per room, a number held twice included.
    static void aggiorna(const vm::db::Database &archivio);
    // The roster deleted and filled afresh from the room plan: every group gone.
    static void ripristina(const vm::db::Database &archivio);
    // The group of the row `indice` (the empty text: none); false when there is no such row.
    static bool cambiaGruppo(const vm::db::Database &archivio, std::int32_t indice, const QString &gruppo);
    // The same for the row as a list showed it (`lette`, the list's reading, or the row's own
    // after a question): written only where the row is stored with the group read. Otherwise
    // nothing is written and the clash comes back, with the row as stored now: Modificata for a
    // group another workstation changed since (the form may ask, and write against `ora` after
    // Yes), Cancellata for a row gone (a roster reset elsewhere: nothing to write it on). A row
    // `lette` does not hold is written as it is stored.
    static std::optional<shared::AltraPostazione::Scontro> cambiaGruppo(const vm::db::Database &archivio, const shared::RigheCaricate &lette,
                                                                        std::int32_t indice, const QString &gruppo);

    // The active rows in the order of the number their room number begins with (1A, 2, 10).
    // `lette`: the same rows read whole in the same moment, for the group's write to compare.
    static QList<QStringList> righe(const vm::db::Database &archivio, shared::RigheCaricate *lette = nullptr);
    // Every group a row holds, active or not, each once, Z before A.
    static QStringList gruppi(const vm::db::Database &archivio);
};

} // namespace vm::roomservice
