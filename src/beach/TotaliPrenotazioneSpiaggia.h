#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "db/DateTime.h"

namespace vm::beach {

// The amounts and the reference of a beach booking.
class TotaliPrenotazioneSpiaggia
{
public:
    // CalcolaTotale_Click: the sum of the line totals of every place, hidden lines included.
    static double totaleRighe(const QList<RigaSpiaggia> &righe);
    // The booking's total: the lines less the discount.
    static double totale(const QList<RigaSpiaggia> &righe, const QString &abbuono);
    // What a document made from the booking writes into Riferimento: type " del " date " n.ro " number.
    static QString riferimentoDocumento(const QString &tipo, const vm::DateTime &data, const QString &numero);
};

} // namespace vm::beach
