#pragma once

#include "roomservice/CamerePrenotate.h"

#include "reports/Selection.h"

#include <QString>

#include <vector>

namespace vm::roomservice {

// The printout of the booked rooms list: the template the options choose, and the room lines of
// the open bookings under the same filters as the list.
class StampaListaCamere
{
public:
    static constexpr const char *Semplice = "StampaListaCamere.rpt";
    static constexpr const char *Frigobar = "StampaListaCamereFrigobar.rpt";
    static constexpr const char *Dettagliata = "StampaListaCamereDettagliata.rpt";

    // The detailed list whatever the minibar option says.
    static QString modello(bool dettagliata, bool frigobar);
    static std::vector<vm::reports::FilterTerm> selezione(const CamerePrenotate::Filtri &filtri, const vm::DateTime &oggi);
};

} // namespace vm::roomservice
