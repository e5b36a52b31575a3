/*
 * Adds up the line amounts of a beach booking, takes off the discount and words the reference for
 * a document, working from the arguments alone.
 */
#include "beach/TotaliPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"

namespace vm::beach {

double TotaliPrenotazioneSpiaggia::totaleRighe(const QList<RigaSpiaggia> &righe)
{
    double somma = 0;
    for (const RigaSpiaggia &r : righe)
        somma += bookings::CampiScheda::importo(r[RigaSpiaggia::Avere]);
    return somma;
}

double TotaliPrenotazioneSpiaggia::totale(const QList<RigaSpiaggia> &righe, const QString &abbuono)
{
    // Lines of 30 and 20 with a discount of 5 give 45.
    return totaleRighe(righe) - bookings::CampiScheda::importo(abbuono);
}

QString TotaliPrenotazioneSpiaggia::riferimentoDocumento(const QString &tipo, const vm::DateTime &data, const QString &numero)
{
    return tipo + QStringLiteral(" del ") + data.toDateText() + QStringLiteral(" n.ro ") + numero;
}

} // namespace vm::beach
