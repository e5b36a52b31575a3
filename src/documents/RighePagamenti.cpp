/*
 * Pairs each SQL condition on a document or a due date with a function that gives its values in
 * placeholder order.
 */
#include "documents/RighePagamenti.h"

namespace vm::documents {

QString ChiaveDocumento::condizione()
{
    return QStringLiteral("TipoDoc = ? AND DataDoc >= ? AND DataDoc < ? AND NroDoc = ?");
}

vm::db::Params ChiaveDocumento::parametri() const
{
    const vm::DateTime giorno = DataDoc.dateOnly();
    // The upper bound is excluded: a row stored on 31/12/2024 at 15:30 falls before 01/01/2025 and
    // still matches.
    return {TipoDoc, giorno, giorno.addDays(1), NroDoc};
}

QString ChiaveDocumento::condizioneScadenza()
{
    return QStringLiteral("DataScadenzaRata >= ? AND DataScadenzaRata < ?");
}

vm::db::Params ChiaveDocumento::parametriScadenza(const vm::DateTime &scadenza)
{
    const vm::DateTime giorno = scadenza.dateOnly();
    return {giorno, giorno.addDays(1)};
}

vm::db::Params ChiaveDocumento::unisci(vm::db::Params primi, const vm::db::Params &altri)
{
    // Placeholders bind by position, so the SQL must join its two conditions in this same order.
    primi.insert(primi.end(), altri.begin(), altri.end());
    return primi;
}

} // namespace vm::documents
