/*
 * Turns one stored booking into the values its form shows. The methods that return a part of the
 * booking, or all of it, call leggi for a whole record and let RecordPrenotazione pick out what
 * they need, so asking for two parts means two readings, possibly of different moments.
 * rileggiAcconti renews just the deposits inside a record the caller already holds, and passo
 * looks up a neighbouring key without reading the booking.
 */
#include "bookings/LetturaPrenotazione.h"

#include "bookings/RecordPrenotazione.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

LetturaPrenotazione::LetturaPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

shared::RecordLetto LetturaPrenotazione::leggi(std::int32_t indice) const
{
    // Stays as constructed when the archive does not open or the step fails, so callers always get
    // a record and tell the outcome from its letto().
    shared::RecordLetto letto;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (db)
        m_errori.step([&] { letto = shared::RecordLetto::leggi(*db, RecordPrenotazione::dichiarato(), indice); });
    return letto;
}

void LetturaPrenotazione::rileggiAcconti(shared::RecordLetto &letto) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // A record that was never read is left alone: deposits without the rest of the booking would
    // be no reading at all.
    if (db && letto.letto())
        m_errori.step([&] { letto.rileggiParte(*db, RecordPrenotazione::Acconti); });
}

LetturaPrenotazione::Testata LetturaPrenotazione::testata(std::int32_t indice) const
{
    Testata esito;
    esito.trovata = RecordPrenotazione::testata(leggi(indice), esito.campi);
    return esito;
}

RigheCamere LetturaPrenotazione::camere(std::int32_t indice) const
{
    return RecordPrenotazione::camere(leggi(indice));
}

RigheAccessori LetturaPrenotazione::accessori(std::int32_t indice, const QString &tipo) const
{
    return RecordPrenotazione::accessori(leggi(indice), tipo);
}

RigheAnagrafiche LetturaPrenotazione::anagrafiche(std::int32_t indice) const
{
    return RecordPrenotazione::anagrafiche(leggi(indice));
}

SchedaPrenotazione LetturaPrenotazione::carica(std::int32_t indice) const
{
    return RecordPrenotazione::scheda(leggi(indice));
}

std::optional<std::int32_t> LetturaPrenotazione::passo(std::int32_t indice, bool avanti) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    QString sql;
    vm::db::Params params;
    // With bookings 3, 5 and 9 stored, 0 leads to 9 in both directions; 5 leads to 9 forward and
    // to 3 backward.
    if (indice == 0) {
        sql = QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioni WHERE Indice > 0");
    } else if (avanti) {
        sql = QStringLiteral("SELECT min(Indice) FROM TabellaPrenotazioni WHERE Indice > ?");
        params = {indice};
    } else {
        sql = QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioni WHERE Indice > 0 AND Indice < ?");
        params = {indice};
    }
    // max and min over no rows give NULL, and a failed query gives the empty Value, so both ends
    // of the list and an error come out as no booking.
    const vm::db::Value trovato = m_errori.value([&] { return db->scalar(sql, params); }, vm::db::Value());
    if (trovato.isNull())
        return std::nullopt;
    return std::int32_t(trovato.toLong());
}

} // namespace vm::bookings
