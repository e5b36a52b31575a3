/*
 * Keeps a booking's room lines as text and works out totals, clashes and positions from their
 * cells. Numbers and dates are parsed by CampiScheda at each use, so a cell that cannot be read is
 * dealt with where it is read. The constructor, azzera() and carica() leave at least one line in
 * the grid. inserisci() and togli() number the lines again; carica() keeps the numbers it is
 * given.
 */
#include "bookings/RigheCamere.h"

#include "bookings/CampiScheda.h"

#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"

namespace vm::bookings {

RigheCamere::RigheCamere()
{
    m_righe.aggiungi();
}

bool RigheCamere::soggiorno(int riga) const
{
    return !cella(riga, NroCamera).trimmed().isEmpty() || !cella(riga, DataArrivo).trimmed().isEmpty()
           || !cella(riga, DataPartenza).trimmed().isEmpty();
}

int RigheCamere::soggiorni() const
{
    int n = 0;
    for (int r = 0; r < conteggio(); ++r)
        n += soggiorno(r) ? 1 : 0;
    return n;
}

void RigheCamere::formattaPrezzi()
{
    for (int r = 0; r < conteggio(); ++r) {
        const QString prezzo = cella(r, Prezzo);
        if (CampiScheda::numerico(prezzo))
            m_righe.setCella(r, Prezzo, shared::FormattaValuta(CampiScheda::importo(prezzo)));
    }
}

double RigheCamere::formatta()
{
    formattaPrezzi();
    return totale();
}

double RigheCamere::totale() const
{
    double somma = 0;
    for (int r = 0; r < conteggio(); ++r)
        somma += CampiScheda::importo(cella(r, Prezzo));
    return somma;
}

bool RigheCamere::sovrapposta(const QString &nroCamera, const vm::DateTime &arrivo, const vm::DateTime &partenza) const
{
    for (int r = 0; r < conteggio(); ++r) {
        const QString camera = cella(r, NroCamera);
        // A line whose dates cannot be read has no nights to compare and is passed over.
        const auto dal = CampiScheda::data(cella(r, DataArrivo));
        const auto al = CampiScheda::data(cella(r, DataPartenza));
        if (camera.isEmpty() || !dal || !al)
            continue; // an empty room number never equals the one entered
        if (shared::AvailabilityRules::SovrapposizioneCamere(nroCamera, arrivo, partenza, camera, *dal, *al))
            return true;
    }
    return false;
}

int RigheCamere::inserisci(int posizione, const QStringList &valori)
{
    // Backwards, so that a removal does not shift the lines still to be looked at. It comes before
    // the index is worked out, which must count stays only.
    for (int r = conteggio() - 1; r >= 0; --r)
        if (!soggiorno(r))
            m_righe.rimuovi(r);
    int at = conteggio();
    // With 3 stays, position 2 gives index 1, and position 9 gives min(9, 4) - 1 = 3, the end.
    if (posizione > 0)
        at = std::min(posizione, conteggio() + 1) - 1;
    m_righe.inserisci(at, valori);
    m_righe.rinumera(IndiceRiga);
    return at;
}

QStringList RigheCamere::togli(int riga)
{
    const QStringList valori = m_righe.riga(riga);
    m_righe.rimuovi(riga);
    m_righe.rinumera(IndiceRiga);
    return valori;
}

void RigheCamere::azzera()
{
    m_righe.svuota();
    m_righe.aggiungi();
}

void RigheCamere::carica(const RigheTesto &righe)
{
    m_righe = righe;
    if (m_righe.vuota())
        m_righe.aggiungi();
}

} // namespace vm::bookings
