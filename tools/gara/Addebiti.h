#pragma once

#include "tools/gara/Resoconto.h"

#include "tests/support/GaraPostazione.h"

#include "shared/RecordLetto.h"

#include <cstdint>

namespace vm::gara {

// Workstation 3: each round a charge to the race's booking from another area, in turn a meal of
// the restaurant, a call of the switchboard, a pay-TV event and a beach booking, each as its own
// window makes it; every other restaurant round it first takes back the restaurant's last charge.
// It reports the area, the outcome, and the charge line written (or taken back).
class Addebiti
{
public:
    Addebiti(test::GaraPostazione &gara, std::int32_t prenotazione) : m_gara(gara), m_prenotazione(prenotazione) {}

    Resoconto giro(int giro);

    static QString area(int giro);

private:
    void ristorante(int giro, Resoconto &r);
    void telefono(int giro, Resoconto &r);
    void eventoSky(int giro, Resoconto &r);
    void spiaggia(int giro, Resoconto &r);
    // The restaurant booking as the restaurant's list reads it (nothing read when the archive fails).
    shared::RecordLetto pastoLetto(std::int32_t pasto) const;
    // The charge line of a kind and text on the booking, 0 when none.
    std::int64_t linea(const QString &tipoAccessorio, const QString &descrizione) const;

    test::GaraPostazione &m_gara;
    std::int32_t m_prenotazione;
    std::int32_t m_pastoDaRiprendere = 0; // the restaurant booking whose charge goes back next
    std::int64_t m_lineaDaRiprendere = 0;
};

} // namespace vm::gara
