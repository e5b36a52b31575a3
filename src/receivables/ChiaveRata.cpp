/*
 * Builds the SQL condition, the bound values and the operator's wording for one instalment, adding
 * a due date part to what the document key supplies.
 */
#include "receivables/ChiaveRata.h"

namespace vm::receivables {

using vm::documents::ChiaveDocumento;

QString ChiaveRata::condizione() const
{
    // A missing date needs IS NULL, since = never matches NULL. That form takes no value, so
    // parametri() must branch on scadenza in the same way.
    return ChiaveDocumento::condizione() + QStringLiteral(" AND ")
           + (scadenza ? ChiaveDocumento::condizioneScadenza() : QStringLiteral("DataScadenzaRata IS NULL"));
}

vm::db::Params ChiaveRata::parametri() const
{
    return scadenza ? ChiaveDocumento::unisci(documento.parametri(), ChiaveDocumento::parametriScadenza(*scadenza))
                    : documento.parametri();
}

QString ChiaveRata::descrizione() const
{
    return documento.TipoDoc + QStringLiteral(" ") + QString::number(documento.NroDoc) + QStringLiteral(" del ")
           + documento.DataDoc.toDateText()
           + (scadenza ? QStringLiteral(", scadenza ") + scadenza->toDateText() : QStringLiteral(", senza scadenza"));
}

} // namespace vm::receivables
