#pragma once

#include "shared/StatoGlobale.h"

#include "db/DateTime.h"

#include <QString>

#include <vector>

namespace vm::frontdesk {

// The rooms chosen on the board for one booking, in the order clicked, each with the board's
// period at its click as the pickers wrote it, and their hand-over to the booking form through
// the shared list ElencoPrenotazioneMultipla (rows 1..n, every later row empty). The list holds
// 100 rooms: a selection never grows past that, so nothing chosen is ever left out unseen.
class BookingHandOver
{
public:
    static constexpr int Capacity = 100;

    struct Room {
        QString nroCamera;
        QString arrivo;   // dd/mm/yyyy
        QString partenza; // dd/mm/yyyy
    };

    const std::vector<Room> &rooms() const { return m_rooms; }
    bool isEmpty() const { return m_rooms.empty(); }
    bool isFull() const { return int(m_rooms.size()) >= Capacity; }

    // CameraGiaSelezionata: the same room (its number as written, letter case included) is
    // already chosen for a period that overlaps D1..D2; periods that only touch do not overlap.
    bool alreadySelected(const QString &nroCamera, const vm::DateTime &d1, const vm::DateTime &d2) const;
    // False when the selection is full.
    bool append(const Room &room);
    void clear() { m_rooms.clear(); }

    // Writes the rooms into rows 1.. of the list and empties the rows after them.
    static void fill(shared::StatoGlobale &stato, const std::vector<Room> &rooms);
    // Empties every row of the list.
    static void clear(shared::StatoGlobale &stato);

private:
    std::vector<Room> m_rooms;
};

} // namespace vm::frontdesk
