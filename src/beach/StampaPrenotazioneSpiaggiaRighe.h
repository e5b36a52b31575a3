#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "bookings/RigaStampa2.h"

#include <QList>

#include <cstdint>

namespace vm::beach {

// The lines of a beach booking's sheet ("StampaPrenotazioneSpiaggia.rpt"), made from the booking
// as the form shows it (changes not saved yet included), each tagged with the booking's key (0
// for one never saved): a blank line; the customers, when there are any; two blank lines; the
// places, each with its heading and, when the booking has lines, its own lines; a closing blank
// line. Cells are padded to fixed widths and closed by "|", for a fixed-pitch font.
class StampaPrenotazioneSpiaggiaRighe
{
public:
    static constexpr int LarghezzaRiga = 90; // section titles
    static constexpr const char *Modello = "StampaPrenotazioneSpiaggia.rpt";

    static QList<bookings::RigaStampa2> PreparaStampa(const PrenotazioneSpiaggia &prenotazione);
};

} // namespace vm::beach
