/*
 * Turns the texts held by the window's controls into typed choices, by exact, case-sensitive
 * comparison with the header's constants. An empty optional means that a filter does not apply or,
 * from statistica(), that there is no figure to draw.
 */
#include "statistics/SelezioneGrafico.h"

namespace vm::statistics {

std::optional<Statistica> SelezioneGrafico::statistica() const
{
    // The halls have a single figure, so tipoStatistiche is not looked at here: "Sale" gives
    // IncassiSale even while the text names the arrivals, and filtraOspiti() is then false.
    if (tipo == QLatin1String(Sale))
        return Statistica::IncassiSale;
    if (tipo != QLatin1String(Hotel))
        return std::nullopt;
    const std::pair<const char *, Statistica> nomi[] = {{Incassi, Statistica::Incassi},
                                                        {Arrivi, Statistica::Arrivi},
                                                        {Presenze, Statistica::Presenze},
                                                        {CamereAffittate, Statistica::CamereAffittate},
                                                        {PrenotazioniRicevute, Statistica::PrenotazioniRicevute}};
    for (const auto &[nome, statistica] : nomi)
        if (tipoStatistiche == QLatin1String(nome))
            return statistica;
    return std::nullopt;
}

std::optional<QString> SelezioneGrafico::azienda() const
{
    if (!multiAzienda || codiceAzienda.isEmpty())
        return std::nullopt;
    return codiceAzienda;
}

std::optional<QString> SelezioneGrafico::nazioneScelta() const
{
    // Only the exact list entry lifts the filter; an empty text comes back as a nation to match.
    if (nazione == QLatin1String(TuttiGliStati))
        return std::nullopt;
    return nazione;
}

std::optional<QString> SelezioneGrafico::regioneScelta() const
{
    if (regione == QLatin1String(TutteLeRegioni))
        return std::nullopt;
    return regione;
}

bool SelezioneGrafico::filtraOspiti() const
{
    const std::optional<Statistica> s = statistica();
    return s == Statistica::Arrivi || s == Statistica::Presenze;
}

} // namespace vm::statistics
