/*
 * Passes the places of a new booking through the shared state as rows of four texts: code, number,
 * first and last day. Rows count from 1 and no length is stored, so an empty code marks the end.
 */
#include "beach/ConsegnaPrenotazioneSpiaggia.h"

#include "shared/StatoGlobale.h"

namespace vm::beach {

int ConsegnaPrenotazioneSpiaggia::scriviElenco(shared::StatoGlobale &stato, const QList<PostoSpiaggia> &posti)
{
    // Without this, 2 places written after an earlier 5 would leave rows 3 to 5 to be read as
    // places.
    svuotaElenco(stato);
    auto &elenco = stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    int riga = 0;
    for (const PostoSpiaggia &posto : posti) {
        if (riga == MassimoPosti)
            break;
        ++riga;
        elenco[riga] = {posto.codiceArticolo, posto.numero, posto.dal.toDateText(), posto.al.toDateText()};
    }
    return riga;
}

void ConsegnaPrenotazioneSpiaggia::svuotaElenco(shared::StatoGlobale &stato)
{
    auto &elenco = stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    for (int riga = 1; riga <= MassimoPosti; ++riga)
        elenco[riga] = {};
}

QList<PostoSpiaggia> ConsegnaPrenotazioneSpiaggia::leggiElenco(const shared::StatoGlobale &stato)
{
    QList<PostoSpiaggia> posti;
    const auto &elenco = stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    // The limit is tested before the row is touched, so row 101 is never read. A place with an
    // empty code hides those after it.
    for (int riga = 1; riga <= MassimoPosti && !elenco[riga][0].isEmpty(); ++riga) {
        PostoSpiaggia posto{elenco[riga][0], elenco[riga][1], {}, {}};
        if (const auto dal = vm::DateTime::parse(elenco[riga][2]))
            posto.dal = *dal;
        if (const auto al = vm::DateTime::parse(elenco[riga][3]))
            posto.al = *al;
        posti.append(posto);
    }
    return posti;
}

} // namespace vm::beach
