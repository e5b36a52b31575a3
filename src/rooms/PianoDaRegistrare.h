#pragma once

#include "rooms/CellaPianta.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::rooms {

// What the save of a floor of the room plan takes away, told before it writes: the rooms of a
// floor typed into the floor box and never loaded, which the grid replaces whole, and the rooms
// that bookings name and that would be in the plan no more.
class PianoDaRegistrare
{
public:
    PianoDaRegistrare(shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The rooms stored on the floor, by their place in the plan (row by row).
    QStringList camere(std::int32_t piano) const;
    // The rooms of the floor that its save from `celle` leaves out of the plan (in none of the
    // cells, on no other floor) and that a room booking names.
    QStringList prenotateTolte(std::int32_t piano, const std::vector<CellaPianta> &celle, bool multiAzienda) const;

    static QString domandaNonCaricato(std::int32_t piano, const QStringList &camere);
    static QString domandaPrenotate(const QStringList &camere);

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::rooms
