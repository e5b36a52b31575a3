#pragma once

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheTesto.h"

namespace vm::bookings {

// The guests of a booking as the guest grid GrigliaAnagrafiche holds them: one line per guest in
// the order of the booking's guest list, 56 text columns mapped onto the guest rows by
// MappaAnagrafiche. The guests' own rules fill the lines; the booking side reads the board totals,
// the rooms and arrival numbers, and makes the lines ready to store.
class RigheAnagrafiche
{
public:
    RigheTesto &righe() { return m_righe; }
    const RigheTesto &righe() const { return m_righe; }
    int conteggio() const { return m_righe.righe(); }
    QString cella(int riga, int colonna) const { return m_righe.cella(riga, colonna); }

    // The sum of the guests' board totals (column 31).
    double totaleTrattamenti() const;

    // Before a save: every line without a name goes, the last one too.
    void tieniConNome();
    // One empty line, for a booking stored without guests.
    void aggiungiVuota() { m_righe.aggiungi(); }

private:
    RigheTesto m_righe{MappaAnagrafiche::Colonne};
};

} // namespace vm::bookings
