#pragma once

#include "settings/PasswordInserita.h"

#include <QString>

namespace vm::db {
class Recordset;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// The administrator's password, the field Password of the settings row: how the configuration
// shows that one is stored, and what its save writes there. The stored value never leaves the
// archive: the boxes only learn whether there is one.
class PasswordAmministratore
{
public:
    PasswordAmministratore(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // CaricaPasswordAmministratore: whether the settings row holds a password. Failures go to the
    // shared error routine; given up, the answer is false (the boxes stay empty).
    bool CaricaPasswordAmministratore() const;

    // The settings save's step on the row it is writing (after edit or addNew): boxes left as
    // loaded keep the field as it is, both empty store "", a new password its salted hash
    // (std::runtime_error when none can be made). Call only for boxes that passed the rules.
    static void scrivi(db::Recordset &rigaImpostazioni, const PasswordInserita &password);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::settings
