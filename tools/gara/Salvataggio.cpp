/*
 * Runs one load, change and save of the booking and reports it so that Controllo can judge it
 * afterwards. The form is loaded, held through a wait, changed and registered; the report then
 * takes the two times, the outcome and the values the form held.
 */
#include "tools/gara/Salvataggio.h"

#include "tools/gara/Pausa.h"

#include "tests/bookings/worker/NomeEsitoRegistrazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/LetturaPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"

#include "shared/Conversioni.h"

#include <cmath>

namespace vm::gara {

Resoconto Salvataggio::giro(int giro)
{
    using bookings::MappaAnagrafiche;
    using bookings::RigheCamere;
    const int io = m_gara.io;
    bookings::SchedaPrenotazione s = bookings::LetturaPrenotazione(m_gara.stato, m_gara.errori).carica(m_prenotazione);
    // Taken after the load, as registra is taken before the save, so a write timed between the two
    // surely fell inside the window.
    const qint64 letta = istante();
    // The operator types while the others work: long enough for their writes to fall in between.
    pausa(io, giro, m_finestra);
    s.testata.notePrenotazione = nota(io, giro);
    // Round 11 is workstation 1's turn (11 % 5 = 1): with two guests, guest 2 % 2 = 0 gets "1-11".
    // The count is tested first because a remainder by zero is undefined.
    if (giro % 5 == io && s.anagrafiche.conteggio() > 0)
        s.anagrafiche.righe().setCella((giro / 5) % s.anagrafiche.conteggio(), MappaAnagrafiche::Telefono,
                                       QStringLiteral("%1-%2").arg(io).arg(giro));
    if (giro % 7 == io && s.camere.conteggio() > 0)
        s.camere.righe().setCella((giro / 7) % s.camere.conteggio(), RigheCamere::Prezzo,
                                  shared::FormattaValuta(700 + 10 * io + giro % 100 + 0.35));
    const qint64 registra = istante();
    const auto esito = bookings::RegistrazionePrenotazione(m_gara.stato, m_gara.errori, m_sky).registra(s, false);

    Resoconto r;
    r.metti(QStringLiteral("letta"), letta);
    r.metti(QStringLiteral("registra"), registra);
    r.metti(QStringLiteral("esito"), QString::fromLatin1(test::nomeEsitoRegistrazione(esito.esito)));
    if (esito.esito == bookings::RegistrazionePrenotazione::Esito::AltraPostazione)
        r.metti(QStringLiteral("messaggio"), shared::AltraPostazione::rifiuto(esito.conflitto));
    // What the save wrote of what the form owns, by the stored rows' keys.
    r.metti(QStringLiteral("nota"), s.testata.notePrenotazione);
    // Filled for a refused save too; Controllo uses them only when the outcome is Registrata.
    QStringList prezzi, telefoni;
    for (int c = 0; c < s.camere.conteggio(); ++c)
        prezzi << s.camere.cella(c, RigheCamere::Indice) + u':'
                      + QString::number(std::llround(bookings::CampiScheda::importo(s.camere.cella(c, RigheCamere::Prezzo)) * 100));
    for (int g = 0; g < s.anagrafiche.conteggio(); ++g)
        telefoni << s.anagrafiche.cella(g, MappaAnagrafiche::Indice) + u':' + s.anagrafiche.cella(g, MappaAnagrafiche::Telefono);
    r.metti(QStringLiteral("prezzi"), prezzi.join(u';'));
    r.metti(QStringLiteral("telefoni"), telefoni.join(u';'));
    return r;
}

} // namespace vm::gara
