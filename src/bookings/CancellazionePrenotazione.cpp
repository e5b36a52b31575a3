#include "bookings/CancellazionePrenotazione.h"

#include "bookings/RecordPrenotazione.h"

#include "shared/CancellazioneRecord.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

CancellazionePrenotazione::CancellazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool CancellazionePrenotazione::esiste(std::int32_t indice) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return db->scalar(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Indice = ?"), {indice}).toLong() > 0;
    });
}

bool CancellazionePrenotazione::cancella(std::int32_t indice)
{
    // A caller that loaded nothing deletes what is stored.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    return cancella(indice, {}, {}, conflitto);
}

bool CancellazionePrenotazione::cancella(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                         std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    return cancella(std::int32_t(caricata.chiave()), caricata, mostrata, conflitto);
}

bool CancellazionePrenotazione::cancella(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                         std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    return shared::CancellaRecordCaricato(m_errori, m_stato.programma.PercorsoArchivio,
                                          QStringLiteral("Attenzione, la prenotazione non è stata cancellata."), RecordPrenotazione::dichiarato(),
                                          indice, caricata, mostrata, QStringLiteral("la prenotazione N° "),
                                          QStringLiteral("NumeroPrenotazione"), conflitto);
}

} // namespace vm::bookings
