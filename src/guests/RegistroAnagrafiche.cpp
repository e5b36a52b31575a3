/*
 * Looks up guests by key or code and tells whether a booking refers to them, opening the archive
 * anew for each call. Reads run through the shared error handler with a fallback chosen for each
 * question: no guest, key 0, or "present in bookings". The row selection defined here is also what
 * the save reads back after writing, so loading and saving compare the same row.
 */
#include "guests/RegistroAnagrafiche.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <cmath>
#include <limits>

namespace vm::guests {

RegistroAnagrafiche::RegistroAnagrafiche(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

vm::shared::RigheCaricate::Selezione RegistroAnagrafiche::selezione(std::int32_t indice)
{
    return {QStringLiteral("TabellaAnagrafiche"), QStringLiteral("Indice = ?"), {indice}};
}

std::optional<Anagrafica> RegistroAnagrafiche::Carica(std::int32_t indice, vm::shared::RigheCaricate *caricata) const
{
    // Emptied before any return, so a failed load can't leave the caller with the row of the guest
    // loaded earlier.
    if (caricata)
        *caricata = {};
    if (indice == 0)
        return std::nullopt;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<Anagrafica> trovata;
    // Both reads of the row happen within one snapshot, so a write by another workstation can't
    // fall between them.
    m_errori.step([&] {
        // The boxes never show a guest newer than what the save compares with.
        const vm::db::ReadSnapshot istantanea(*db);
        if (caricata)
            *caricata = vm::shared::RigheCaricate::leggi(*db, selezione(indice));
        const vm::db::Recordset rs =
            db->openRecordset(QStringLiteral("SELECT * FROM TabellaAnagrafiche WHERE Indice = ?"), {indice});
        if (!rs.eof())
            trovata = Anagrafica::daRiga(rs);
    });
    return trovata;
}

std::int32_t RegistroAnagrafiche::IndiceDaCodice(const QString &codice) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            return std::int32_t(db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ?"),
                                           {codice})
                                    .toLong());
        },
        std::int32_t(0));
}

bool RegistroAnagrafiche::ClientePresenteInPrenotazioni(std::int32_t indice) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // True is the cautious answer: the deletion in SalvataggioAnagrafica refuses a guest reported
    // as present. The fallback value below follows the same rule.
    if (!db)
        return true;
    return m_errori.value(
        [&] {
            return !db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndiceCliente = ?")
                                   + vm::db::firstRowsClause(1),
                               {indice})
                        .isNull();
        },
        true);
}

std::int32_t RegistroAnagrafiche::indiceDaTesto(const QString &testo)
{
    const double v = vm::db::TextRules::val(testo);
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined in C++. A value of 2147483648 gives 0, while 12.9 is cut to 12.
    if (!std::isfinite(v) || v < double(std::numeric_limits<std::int32_t>::min()) ||
        v > double(std::numeric_limits<std::int32_t>::max()))
        return 0;
    return std::int32_t(v);
}

} // namespace vm::guests
