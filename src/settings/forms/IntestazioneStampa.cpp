/*
 * Copies the fields of the current company's print heading, one by one, into the letterhead of a
 * report request.
 */
#include "settings/forms/IntestazioneStampa.h"

#include "settings/MultiAzienda.h"

#include "reports/ReportRequest.h"

namespace vm::settings {

std::optional<reports::Letterhead> IntestazioneStampa::letterhead(const MultiAzienda &multiAzienda)
{
    const std::optional<Intestazione> &intestazione = multiAzienda.intestazioneStampa();
    if (!intestazione)
        return std::nullopt;
    reports::Letterhead l;
    for (const auto &[campo, valore] : intestazione->valori())
        l.set(campo, valore);
    return l;
}

void IntestazioneStampa::applica(const MultiAzienda &multiAzienda, reports::ReportRequest &request)
{
    // Assigned even when there is none, so a request used before does not keep another company's
    // letterhead.
    request.letterhead = letterhead(multiAzienda);
}

} // namespace vm::settings
