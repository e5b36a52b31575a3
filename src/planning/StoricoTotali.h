#pragma once

#include "planning/StoricoFiltri.h"

#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::planning {

// The totals of the booking history, summed by the archive over the booking headers that pass the
// same filters as the list (a booking with several guests counts once, one without guests counts
// too): TOTALE the bookings' totals; DA INCASSARE the totals less the deposits of the bookings not
// settled; INCASSATO the difference. A room or beach booking is settled when its Saldato is 1, a
// hall booking when its state is "Saldato"; no mark at all (NULL) is not settled.
class StoricoTotali
{
public:
    struct Totali {
        QString totale;      // "0,00" when no booking passes
        QString daIncassare; // "-50,00 €"
        QString incassato;
        // "TOTALE PRENOTAZIONI: n", "" for none; nothing for the beach, whose frame shows no count.
        std::optional<QString> didascalia;
    };

    StoricoTotali(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Totali totali(TipoStorico tipo, const FiltriStorico &filtri) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::planning
