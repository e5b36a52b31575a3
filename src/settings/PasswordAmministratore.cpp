/*
 * Tells whether an administrator's password is stored and writes a new one into the settings row.
 * Reading gives out a yes or no, not the value.
 */
#include "settings/PasswordAmministratore.h"

#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <optional>

namespace vm::settings {

PasswordAmministratore::PasswordAmministratore(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool PasswordAmministratore::CaricaPasswordAmministratore() const
{
    const std::optional<db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        const db::Recordset rs = db->openRecordset(QStringLiteral("SELECT Password FROM Configurazioni ORDER BY Indice"));
        return !rs.eof() && !rs.value(0).toString().isEmpty();
    });
}

void PasswordAmministratore::scrivi(db::Recordset &rigaImpostazioni, const PasswordInserita &password)
{
    if (password.invariata())
        return;
    // Unchanged boxes have already returned, so the empty argument, the stored value to keep, is
    // not used here.
    rigaImpostazioni.setValue(QStringLiteral("Password"), password.valore(QString()));
}

} // namespace vm::settings
