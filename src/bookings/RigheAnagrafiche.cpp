#include "bookings/RigheAnagrafiche.h"

#include "bookings/CampiScheda.h"

namespace vm::bookings {

double RigheAnagrafiche::totaleTrattamenti() const
{
    double somma = 0;
    for (int r = 0; r < conteggio(); ++r)
        somma += CampiScheda::importo(cella(r, MappaAnagrafiche::TotalePrezzoTrattamento));
    return somma;
}

void RigheAnagrafiche::tieniConNome()
{
    // Every such row goes, the last one too: a grid of nameless rows leaves the booking without
    // guests.
    for (int r = conteggio() - 1; r >= 0; --r)
        if (cella(r, MappaAnagrafiche::RagSociale).trimmed().isEmpty())
            m_righe.rimuovi(r);
}

} // namespace vm::bookings
