#pragma once

#include "statistics/SelezioneGrafico.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace vm::statistics {

// What the statistics window shows of a refresh, widget-free: the titles of the figure and the
// table of the twelve months by year with a total per year.
class TabellaStatistiche
{
public:
    // SettaTitoli: the title of the chart and of the table, the unit's name and its caption.
    struct Titoli {
        QString titolo;
        QString nomeCampo; // "Euro", "N° Arrivi", ...
        QString legenda;   // "(Euro)", ...
    };
    static Titoli SettaTitoli(const SelezioneGrafico &selezione);

    // One enabled year of the comparison: its label's caption and its twelve figures.
    struct Anno {
        QString etichetta;
        std::array<double, 12> figure{};
    };

    static constexpr int LarghezzaMese = 1200; // twips
    static constexpr int LarghezzaAnno = 1400;
    static constexpr int Righe = 15;           // titles, twelve months, the rule, the totals
    static constexpr const char *Separatore = "------------------------";

    // The table's cells, row by row (15 rows of 1 + years columns): "Mese" and the years, the
    // months with their figures (amounts when the unit is "Euro", plain numbers otherwise), the
    // rule and "Totali" with the total of each year, the sum of its figures as shown (an amount
    // for takings).
    static QList<QStringList> righe(const QList<Anno> &anni, const SelezioneGrafico &selezione);
    // CalcolaTotaleColonna: the sum of the twelve month cells of a column, read back as numbers.
    static double CalcolaTotaleColonna(const QList<QStringList> &righe, int colonna);
    // A figure as the table shows a count: 12, not 12,00.
    static QString numero(double valore);
};

} // namespace vm::statistics
