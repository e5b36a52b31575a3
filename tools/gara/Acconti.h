#pragma once

#include "tools/gara/Pausa.h"
#include "tools/gara/Resoconto.h"

#include "tests/support/GaraPostazione.h"

#include <QList>

#include <cstdint>

namespace vm::gara {

// Workstation 4: each round a deposit on the race's booking, as the deposits window enters it
// (the list loaded, the deposit added, the total written when the window closes); every fourth
// round it first deletes the oldest deposit it added. It reports the deposits added and deleted.
class Acconti
{
public:
    Acconti(test::GaraPostazione &gara, std::int32_t prenotazione, const Intervallo &attesa)
        : m_gara(gara), m_prenotazione(prenotazione), m_attesa(attesa)
    {
    }

    Resoconto giro(int giro);

    static QString descrizione(int giro) { return QStringLiteral("Acconto giro %1").arg(giro); }

private:
    test::GaraPostazione &m_gara;
    std::int32_t m_prenotazione;
    Intervallo m_attesa;
    QList<std::int32_t> m_aggiunti; // the deposits added and not deleted, oldest first
};

} // namespace vm::gara
