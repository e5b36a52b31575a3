#pragma once

#include "halls/DocumentoPrenotazioneSaleScheda.h"

#include "bookings/RigaStampa2.h"

#include <QList>

namespace vm::halls {

// The lines of a hall booking's sheet ("StampaPrenotazioneSale.rpt"), made from the booking as its
// window shows it (changes not saved yet included), each tagged with the booking's index: a blank
// line; the customer; the contacts, the halls and the extras, each only when it has rows; a blank
// line after each of them. Cells are padded to fixed widths counted in characters and closed by
// "|", for a fixed-pitch font; the values are copied as shown.
class StampaPrenotazioneSaleRighe
{
public:
    static constexpr int LarghezzaRiga = 90; // section titles

    static QList<bookings::RigaStampa2> PreparaStampa(const SchedaPrenotazioneSale &scheda);
};

} // namespace vm::halls
