/*
 * Turns the operator's selection into SQL terms and the values bound to them. Each active filter
 * adds one term and one value in the same step, so question marks and values stay in the same
 * order; a caller that adds its own must append both at the end.
 */
#include "planning/StoricoFiltri.h"

#include "planning/DataElenchi.h"

namespace vm::planning {

QString FiltriStorico::tabella(TipoStorico tipo)
{
    switch (tipo) {
    case TipoStorico::Sale:
        return QStringLiteral("TabellaPrenotazioniSale");
    case TipoStorico::Spiaggia:
        return QStringLiteral("TabellaPrenotazioniSpiaggia");
    case TipoStorico::Camere:
        break;
    }
    return QStringLiteral("TabellaPrenotazioni");
}

FiltriStorico::Condizione FiltriStorico::condizione(TipoStorico tipo) const
{
    // The table prefix keeps the column names unambiguous when the query joins a second table.
    const QString t = tabella(tipo) + u'.';
    Condizione c;
    const bool camere = tipo == TipoStorico::Camere;
    if (camere && apertura != Apertura::Tutte) {
        c.testo += QStringLiteral(" AND ") + t + QStringLiteral("PrenotazioneChiusa = ?");
        // SoloChiuse binds 1 and SoloAperte binds 0; Tutte never gets here and adds no term.
        c.parametri.emplace_back(apertura == Apertura::SoloChiuse ? 1 : 0);
    }
    if (const auto d = LeggiDataElenchi(dal)) {
        c.testo += QStringLiteral(" AND ") + t + QStringLiteral("DataPrenotazione >= ?");
        c.parametri.emplace_back(d->dateOnly());
    }
    if (const auto a = LeggiDataElenchi(al)) {
        c.testo += QStringLiteral(" AND ") + t + QStringLiteral("DataPrenotazione <= ?");
        c.parametri.emplace_back(a->dateOnly());
    }
    if (!stato.isEmpty()) {
        c.testo += QStringLiteral(" AND ") + t + QStringLiteral("Stato = ?");
        c.parametri.emplace_back(stato);
    }
    if (camere && multiAzienda && !codiceAzienda.isEmpty()) {
        c.testo += QStringLiteral(" AND ") + t + QStringLiteral("CodiceAzienda = ?");
        c.parametri.emplace_back(codiceAzienda);
    }
    return c;
}

} // namespace vm::planning
