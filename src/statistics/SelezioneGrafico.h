#pragma once

#include <QString>

#include <optional>

namespace vm::statistics {

// The figures the statistics window compares month by month.
enum class Statistica { Incassi, Arrivi, Presenze, CamereAffittate, PrenotazioniRicevute, IncassiSale };

// The selection of the statistics window (F_Statistiche) as its controls hold it: the kind, the
// figure and the filters, each as the text shown.
struct SelezioneGrafico {
    static constexpr const char *Hotel = "Hotel";
    static constexpr const char *Sale = "Sale";
    static constexpr const char *Incassi = "Grafico Statistiche Incassi";
    static constexpr const char *Arrivi = "Grafico Statistiche Arrivi";
    static constexpr const char *Presenze = "Grafico Statistiche Presenze";
    static constexpr const char *CamereAffittate = "Grafico Statistiche Camere Affittate";
    static constexpr const char *PrenotazioniRicevute = "Grafico Statistiche Prenotazioni Ricevute";
    static constexpr const char *TuttiGliStati = "Tutti gli stati";
    static constexpr const char *TutteLeRegioni = "Tutte le regioni";
    static constexpr const char *SelezionaTourOperator = "Seleziona Tour Operator";

    QString tipo = QString::fromLatin1(Hotel);
    QString tipoStatistiche = QString::fromLatin1(Incassi);
    bool abilitaTourOperator = false;
    QString tourOperator = QString::fromLatin1(SelezionaTourOperator); // the combo's text, whatever it holds
    QString nazione = QString::fromLatin1(TuttiGliStati);
    QString regione = QString::fromLatin1(TutteLeRegioni);
    QString codiceAzienda;
    bool multiAzienda = false;

    // The figure: the takings of the halls for "Sale", else the statistic named; none for a
    // statistic the window does not offer.
    std::optional<Statistica> statistica() const;
    // The company of the figures: only in multi-company mode, with a code chosen.
    std::optional<QString> azienda() const;
    // The nation and the region, unless every one is meant; they filter arrivals and presences only.
    std::optional<QString> nazioneScelta() const;
    std::optional<QString> regioneScelta() const;
    bool filtraOspiti() const;
};

} // namespace vm::statistics
