#pragma once

#include "settings/SchedaConfigurazione.h"

#include "db/Value.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::db {
class Recordset;
}

namespace vm::settings {

// The settings row Configurazioni as the configuration form shows and saves it.
class RigaConfigurazioni
{
public:
    // A field of the row by name; none when it cannot be read (no row, an older archive).
    using Campo = std::function<std::optional<vm::db::Value>(const QString &nome)>;

    // What the form shows of the row (Form_Load): each field in its control's form, Null fields
    // with their defaults or left out where the control keeps what it held, the VAT slots with
    // their defaults, and the manual pay-TV procedure chosen when the row chooses neither. A field
    // that cannot be read counts as Null.
    static SchedaConfigurazione leggi(const Campo &campo);
    // The same with no row: every field Null.
    static SchedaConfigurazione vuota();
    // The current row of a recordset as a Campo.
    static Campo campiDi(const vm::db::Recordset &riga);

    // Writes every field the form shows into the row being edited or added, ValIva0 as 0 (the
    // save of the settings, its password and logo aside). Controls missing from the scheda are
    // not written. Throws ErroreEsecuzione for a number no field can hold.
    static void scrivi(const SchedaConfigurazione &scheda, vm::db::Recordset &riga);
};

} // namespace vm::settings
