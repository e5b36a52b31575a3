#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// The extension-to-room table TabellaCorrispondenzaCamereCentralino: each row pairs a room
// (NroCamera) with the switchboard's code of its extension (CorrispondenzaCentralino). Rooms and
// codes may be empty or repeated; the import takes the first row of a code. The writes are one
// transaction each, on the archive at PercorsoArchivio, their failures handed to the error routine.
// The table is written against the rows the list loaded: a pairing or a table that another
// workstation changed since comes back as the clash, with nothing written, for the operator to be
// asked; rows added elsewhere are never deleted by a save that did not load them.
class CorrispondenzeCamere
{
public:
    CorrispondenzeCamere(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The room of an extension code, matched on the whole code; "" when no row has it, and for an
    // empty code. Throws on a failure of the archive.
    static QString TrovaCorrispondenzaCamera(const vm::db::Database &db, const QString &interno);

    using Scontro = vm::shared::AltraPostazione::Scontro;

    // Every pairing as Indice, NroCamera, CorrispondenzaCentralino, by the numeric value of the
    // room number's leading digits (rooms that begin with none first): 1A, 2, 10. With
    // `caricate`, the whole table read with the list, as the saves compare it.
    QList<QStringList> Elenco(vm::shared::RigheCaricate *caricate = nullptr) const;
    // A pairing as the saves write and compare it; the table is saved whole by Ricrea.
    static const vm::shared::TabellaRecord &Tabella();

    // Inside a write operation. The pairing `indice` takes the room and code as typed; a new one
    // when no row has that Indice (0 for none selected). A pairing of `caricate` changed or
    // deleted since is the clash.
    static std::optional<Scontro> Registra(const vm::db::Database &db, const vm::shared::RigheCaricate &caricate,
                                           std::int32_t indice, const QString &nroCamera, const QString &codice);
    // False when nothing was deleted for a failure; a row already gone is no failure. A pairing of
    // `caricate` that another workstation changed since is not deleted: false, the clash in
    // `conflitto`.
    bool Cancella(std::int32_t indice, const vm::shared::RigheCaricate &caricate = {},
                  std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto = nullptr);
    // Inside a write operation. The pairings the list loaded (`lette`) deleted and one pairing
    // with an empty code written for every room of the room plan, in the plan's order. The table
    // changed since `caricate` (a pairing changed, deleted or added) is the clash; added ones
    // stay.
    static std::optional<Scontro> Ricrea(const vm::db::Database &db, const vm::shared::RigheCaricate &caricate,
                                         const vm::shared::RigheCaricate &lette);

    static constexpr const char *NonRegistrata = "La corrispondenza non è stata registrata.";
    static constexpr const char *NonCreate = "Le corrispondenze non sono state create.";

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::switchboard
