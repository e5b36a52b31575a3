#pragma once

#include "beach/PrenotazioneSpiaggiaCaricata.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::beach {

// Reading the beach bookings for the booking form: one booking whole, its deposit total, the
// states in use, the booking before and after. Failures throw db::DbError.
class LetturaPrenotazioneSpiaggia
{
public:
    explicit LetturaPrenotazioneSpiaggia(const vm::db::Database &db) : m_db(db) {}

    // The booking with this Indice; nothing when there is no such header. Places beyond the
    // hundredth are not read; lines and customers come in the order of their IndiceRiga, the
    // amounts of the lines shown as money, the header's Totale unformatted.
    std::optional<PrenotazioneSpiaggia> leggi(std::int32_t indice) const;
    // The lines of a booking alone (Aggiorna_Click) and its customers (AggiornaAnagrafiche_Click).
    QList<RigaSpiaggia> righe(std::int32_t indice) const;
    QList<ClienteSpiaggia> clienti(std::int32_t indice) const;
    // The booking as stored, read whole in one reading, for the save and the delete to compare
    // with: read first, with what fills the form (the booking's values are left to the caller).
    PrenotazioneSpiaggiaCaricata caricate(std::int32_t indice) const;

    // calcolaAcconto: the sum of Dare over the booking's rows, as money ("0,00" without any).
    QString acconto(std::int32_t indice) const;
    // The states of the stored bookings, each once, in order.
    QStringList stati() const;
    // The neighbour of `indice` in the order of Indice; on a booking not stored (0) both give the
    // highest. Nothing when there is none.
    std::optional<std::int32_t> precedente(std::int32_t indice) const;
    std::optional<std::int32_t> successiva(std::int32_t indice) const;

private:
    QList<PostoPrenotazioneSpiaggia> posti(std::int32_t indice) const;

    const vm::db::Database &m_db;
};

} // namespace vm::beach
