#include "shared/AdminGate.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Passwords.h"
#include "db/Database.h"

#include <optional>

namespace vm::shared {

namespace {

constexpr int LockAttempts = 100; // about three seconds of a row locked elsewhere

const QString kSettings = QStringLiteral("select * from configurazioni");
const QString kPassword = QStringLiteral("Password");

} // namespace

AdminGate::AdminGate(StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

AdminGate::Password AdminGate::passwordStored() const
{
    for (int attempt = 1; attempt <= LockAttempts; ++attempt) {
        try {
            const vm::db::Database db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
            const vm::db::Recordset rs = db.openRecordset(kSettings);
            if (rs.eof())
                return Password::None;
            const vm::db::Value stored = rs.value(kPassword);
            return stored.isNull() || stored.toString().isEmpty() ? Password::None : Password::Set;
        } catch (const vm::db::DbError &e) {
            // A missing archive or settings table is no reason to let anybody in.
            if (e.number() != vm::db::err::Locked)
                return Password::Unknown;
            m_avvisi.occupato();
            GestoreErrori::Attendi(GestoreErrori::PausaTentativo);
        } catch (...) {
            return Password::Unknown;
        }
    }
    return Password::Unknown;
}

bool AdminGate::conferma(const QString &typed) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    std::optional<QString> stored;
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(kSettings);
        stored = rs.eof() ? QString() : rs.value(kPassword).toString();
    });
    if (!stored || !vm::core::Passwords::verify(*stored, typed))
        return false;
    if (!stored->isEmpty() && vm::core::Passwords::needsRehash(*stored)) {
        m_errori.write(*db, QStringLiteral("La password non è stata aggiornata."), [&] {
            vm::db::Recordset rs = db->openRecordset(kSettings);
            // Only the value that was checked is replaced, never one another workstation has just set.
            if (rs.eof() || rs.value(kPassword).toString() != *stored)
                return;
            rs.edit();
            rs.setValue(kPassword, vm::core::Passwords::hash(typed));
            rs.update();
        });
    }
    return true;
}

} // namespace vm::shared
