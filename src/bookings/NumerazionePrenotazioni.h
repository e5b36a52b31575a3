#pragma once

#include "db/Database.h"
#include "db/DateTime.h"

#include <cstdint>

namespace vm::bookings {

// The numbers of the bookings: from 1 within each calendar year of the booking date, across all
// companies. Nothing is reserved: a number is proposed when the form opens and checked again when
// the booking is stored. Failures throw db::DbError. The beach bookings are numbered the same way
// in their own header table.
class NumerazionePrenotazioni
{
public:
    static constexpr const char *Camere = "TabellaPrenotazioni";
    static constexpr const char *Spiaggia = "TabellaPrenotazioniSpiaggia";

    explicit NumerazionePrenotazioni(const vm::db::Database &db, const char *tabella = Camere) : m_db(db), m_tabella(tabella) {}

    // CalcolaNumeroPrenotazione: the highest number (above 0) of the year of `oggi`, plus 1; 1
    // when the year has none. Gaps are never filled.
    std::int32_t prossimo(const vm::DateTime &oggi) const;

    // ControllaEsistenzaNumeroPrenotazione: whether booking `indice` (0 for a new one) may be
    // stored with `numero` and booking date `data`. A stored booking that keeps its number passes;
    // otherwise the number must not belong to a booking dated in the year of `data`.
    bool libero(std::int32_t indice, std::int32_t numero, const vm::DateTime &data) const;
    // The same for a booking whose number as stored now is `salvato` (NULL when it is not stored),
    // read inside the caller's operation.
    bool liberoComeSalvato(const vm::db::Value &salvato, std::int32_t numero, const vm::DateTime &data) const;

private:
    const vm::db::Database &m_db;
    QString m_tabella; // one of the two names above, never data
};

} // namespace vm::bookings
