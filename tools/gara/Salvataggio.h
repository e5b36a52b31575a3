#pragma once

#include "tools/gara/Pausa.h"
#include "tools/gara/Resoconto.h"

#include "bookings/ServiziSky.h"

#include "tests/support/GaraPostazione.h"

#include <cstdint>

namespace vm::gara {

// Workstations 1 and 2: each round the booking form's load and save of the race's booking, with a
// change of its own (the note; now and then a guest's telephone or a room line's price), both at
// the same moment. It reports the outcome and, of a save that went through, what it wrote.
class Salvataggio
{
public:
    Salvataggio(test::GaraPostazione &gara, std::int32_t prenotazione, const Intervallo &finestra)
        : m_gara(gara), m_prenotazione(prenotazione), m_finestra(finestra)
    {
    }

    Resoconto giro(int giro);

    static QString nota(int postazione, int giro) { return QStringLiteral("Postazione %1, giro %2").arg(postazione).arg(giro); }

private:
    test::GaraPostazione &m_gara;
    std::int32_t m_prenotazione;
    Intervallo m_finestra;
    bookings::ServiziSky m_sky;
};

} // namespace vm::gara
