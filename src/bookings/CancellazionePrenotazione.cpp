#include "bookings/CancellazionePrenotazione.h"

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
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata cancellata."),
                          [&](const vm::db::Database &db) {
                              db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {indice});
                              db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"),
                                         {indice});
                              db.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"
                                                        " WHERE IndicePrenotazioneAssociata = ?"),
                                         {indice});
                          });
}

} // namespace vm::bookings
