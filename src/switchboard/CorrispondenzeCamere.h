#pragma once

#include <QString>

namespace vm::db {
class Database;
}

namespace vm::switchboard {

// The extension-to-room table TabellaCorrispondenzaCamereCentralino: each row pairs a room
// (NroCamera) with the switchboard's code of its extension (CorrispondenzaCentralino). Rooms and
// codes may be empty or repeated; the import takes the first row of a code.
class CorrispondenzeCamere
{
public:
    // The room of an extension code, matched on the whole code; "" when no row has it, and for an
    // empty code. Throws on a failure of the archive.
    static QString TrovaCorrispondenzaCamera(const vm::db::Database &db, const QString &interno);
};

} // namespace vm::switchboard
