#pragma once

#include "shared/StatoGlobale.h"

#include <QString>

#include <array>

namespace vm::db {
class Recordset;
}

namespace vm::frontdesk {

// The user's permission flags and the columns of TabellaUtenti they come from, and the one test
// of the built-in administrator, who is exempt from all of them.
class UserPermissions
{
public:
    static constexpr const char *Amministratore = "Amministratore";

    struct Column {
        const char *column;
        bool shared::StatoGlobale::Permessi::*flag;
    };
    static constexpr int Count = 27;
    static const std::array<Column, Count> &columns();

    // "Amministratore" in any mixture of case.
    static bool isAdministrator(const QString &user);

    static void clear(shared::StatoGlobale::Permessi &permessi);
    // Each flag raised when the current row's column holds 1; any other value, Null or a column
    // the row lacks leaves it lowered.
    static void load(const db::Recordset &row, shared::StatoGlobale::Permessi &permessi);
};

} // namespace vm::frontdesk
