#pragma once

#include "frontdesk/OccupancyPeriod.h"

#include <QString>

namespace vm::frontdesk {

// What the board asks for: a floor (the text of NroPiano) in a period, on a grid of the
// configured size, filtered by company in multi-company mode.
struct OccupancyRequest {
    OccupancyPeriod period;
    QString nroPiano;
    int righe = 1;
    int colonne = 1;
    bool multiAzienda = false;
    QString codiceAzienda; // empty: every company
};

} // namespace vm::frontdesk
