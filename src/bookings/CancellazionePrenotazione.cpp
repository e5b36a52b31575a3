#include "bookings/CancellazionePrenotazione.h"

#include "bookings/RecordPrenotazione.h"

#include "shared/RegistrazioneRecord.h"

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
    const shared::RecordLetto nessuna;
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata cancellata."),
                          [&](const vm::db::Database &db) {
                              shared::RegistrazioneRecord::cancella(db, RecordPrenotazione::dichiarato(), indice, nessuna);
                          });
}

bool CancellazionePrenotazione::cancella(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                         std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    conflitto.reset();
    const std::int64_t indice = caricata.chiave();
    // Named by its number as loaded.
    const QString numero = QString::number((caricata.trovato() ? caricata.testata() : mostrata)[QStringLiteral("NumeroPrenotazione")].toLong());
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata cancellata."),
                                      [&](const vm::db::Database &db) {
                                          conflitto.reset();
                                          if (const auto stato =
                                                  shared::RegistrazioneRecord::cancella(db, RecordPrenotazione::dichiarato(), indice, caricata, mostrata))
                                              conflitto = shared::AltraPostazione::Conflitto{
                                                  {QStringLiteral("la prenotazione N° ") + numero}, *stato};
                                      });
    return fatto && !conflitto;
}

} // namespace vm::bookings
