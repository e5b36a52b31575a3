/*
 * Keeps the rooms picked for one booking and copies them into the shared list, with append
 * refusing only a full selection, so overlaps must be asked of alreadySelected first.
 */
#include "frontdesk/BookingHandOver.h"

#include "core/ItalianFormat.h"

namespace vm::frontdesk {

bool BookingHandOver::alreadySelected(const QString &nroCamera, const vm::DateTime &d1, const vm::DateTime &d2) const
{
    for (const Room &room : m_rooms) {
        if (room.nroCamera != nroCamera)
            continue;
        const auto arrivo = core::ItalianFormat::parseDate(room.arrivo);
        const auto partenza = core::ItalianFormat::parseDate(room.partenza);
        // With 10 to 12 chosen, 12 to 14 is free because 12 < 12 is false. A room whose dates do
        // not parse never clashes.
        if (arrivo && partenza && d2.dayNumber() > arrivo->dayNumber() && d1.dayNumber() < partenza->dayNumber())
            return true;
    }
    return false;
}

bool BookingHandOver::append(const Room &room)
{
    if (isFull())
        return false;
    m_rooms.push_back(room);
    return true;
}

void BookingHandOver::fill(shared::StatoGlobale &stato, const std::vector<Room> &rooms)
{
    auto &list = stato.consegne.ElencoPrenotazioneMultipla;
    // Row 0 is left alone: rooms[0] goes to row 1.
    for (size_t row = 1; row < list.size(); ++row) {
        const Room *room = row - 1 < rooms.size() ? &rooms[row - 1] : nullptr;
        list[row] = room ? std::array<QString, 3>{room->nroCamera, room->arrivo, room->partenza} : std::array<QString, 3>{};
    }
}

void BookingHandOver::clear(shared::StatoGlobale &stato)
{
    fill(stato, {});
}

} // namespace vm::frontdesk
