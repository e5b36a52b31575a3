/*
 * Runs one round of deposits against the race's booking and reports each outcome by name. After
 * the pause it may delete an earlier deposit, then it adds a new one, finds its key by reading the
 * list again, and last writes the booking's total. m_aggiunti carries the added keys from round to
 * round, so a deletion picks a deposit this object added itself.
 */
#include "tools/gara/Acconti.h"

#include "tools/gara/Pausa.h"
#include "tools/gara/Scena.h"

#include "bookings/AccontiPrenotazione.h"

#include "shared/Conversioni.h"

#include <cmath>

namespace vm::gara {

namespace {

const char *nomeEsitoAcconto(bookings::AccontiPrenotazione::Esito esito)
{
    using E = bookings::AccontiPrenotazione::Esito;
    switch (esito) {
    case E::Eseguito: return "Eseguito";
    case E::Rifiutato: return "Rifiutato";
    case E::AltraPostazione: return "AltraPostazione";
    case E::NonEseguito: return "NonEseguito";
    }
    return "?";
}

} // namespace

Resoconto Acconti::giro(int giro)
{
    using bookings::AccontiPrenotazione;
    pausa(m_gara.io, giro, m_attesa);
    AccontiPrenotazione acconti(m_gara.stato, m_gara.errori);
    Resoconto r;
    r.metti(QStringLiteral("inizio"), istante());
    if (giro % 4 == 0 && !m_aggiunti.isEmpty()) {
        const std::int32_t indice = m_aggiunti.first();
        const AccontiPrenotazione::Risultato esito = acconti.cancella(m_prenotazione, indice, acconti.carica(m_prenotazione).letti);
        r.metti(QStringLiteral("cancellazione"), QString::fromLatin1(nomeEsitoAcconto(esito.esito)));
        // The key leaves the queue only once the deletion has succeeded; otherwise the same
        // deposit is tried again four rounds later.
        if (esito) {
            r.metti(QStringLiteral("cancellato"), indice);
            m_aggiunti.removeFirst();
        }
    }
    const double importo = 50 + giro % 11 + 0.15;
    const AccontiPrenotazione::Voce voce{Scena::giorno(giro).toDateText(), descrizione(giro), shared::FormattaValuta(importo), false};
    const AccontiPrenotazione::Risultato esito = acconti.registra(m_prenotazione, 0, voce, acconti.carica(m_prenotazione).letti);
    r.metti(QStringLiteral("esito"), QString::fromLatin1(nomeEsitoAcconto(esito.esito)));
    if (esito) {
        // The list loaded again, as the window does after an entry: the new deposit's key.
        std::int32_t aggiunto = 0;
        // The description carries the round number, which singles out this round's deposit. With
        // no match the key stays 0, which is reported but not queued for deletion.
        for (const AccontiPrenotazione::Acconto &a : acconti.elenco(m_prenotazione))
            if (a.descrizione == voce.descrizione)
                aggiunto = a.indice;
        r.metti(QStringLiteral("aggiunto"), aggiunto);
        r.metti(QStringLiteral("importo"), std::llround(importo * 100));
        if (aggiunto != 0)
            m_aggiunti << aggiunto;
    }
    r.metti(QStringLiteral("fine"), istante());
    // Written after "fine", so the reported time span leaves the total out; it is written even
    // when the deposit was refused.
    r.metti(QStringLiteral("totale"), acconti.RegistraTotaleAcconto(m_prenotazione) ? QStringLiteral("Eseguito") : QStringLiteral("NonEseguito"));
    return r;
}

} // namespace vm::gara
