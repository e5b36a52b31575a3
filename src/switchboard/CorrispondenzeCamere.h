#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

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
class CorrispondenzeCamere
{
public:
    CorrispondenzeCamere(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The room of an extension code, matched on the whole code; "" when no row has it, and for an
    // empty code. Throws on a failure of the archive.
    static QString TrovaCorrispondenzaCamera(const vm::db::Database &db, const QString &interno);

    // Every pairing as Indice, NroCamera, CorrispondenzaCentralino, by the numeric value of the
    // room number's leading digits (rooms that begin with none first): 1A, 2, 10.
    QList<QStringList> Elenco() const;
    // The pairing `indice` takes the room and code as typed; a new one when no row has that
    // Indice (0 for none selected). False when nothing was stored.
    bool Registra(std::int32_t indice, const QString &nroCamera, const QString &codice);
    // False when nothing was deleted for a failure; a row already gone is no failure.
    bool Cancella(std::int32_t indice);
    // The table emptied and one pairing with an empty code written for every room of the room
    // plan, in the plan's order.
    bool Ricrea();

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::switchboard
