#pragma once

#include "reports/Letterhead.h"

#include <optional>

namespace vm::reports {
struct ReportRequest;
}

namespace vm::settings {

class MultiAzienda;

// Hands the letterhead of the company switched in (MultiAzienda::ImpostaDatiAzienda) to a print:
// the report layer lays it over the settings row for that print alone.
class IntestazioneStampa
{
public:
    // None when no company is switched in: the print carries the installation's letterhead.
    static std::optional<reports::Letterhead> letterhead(const MultiAzienda &multiAzienda);
    static void applica(const MultiAzienda &multiAzienda, reports::ReportRequest &request);
};

} // namespace vm::settings
