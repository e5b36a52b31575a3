/*
 * Checks the titles and the grid that TabellaStatistiche makes from a selection and yearly
 * figures. No database and no window take part: the selection comes from selezioneGrafico, the
 * figures are set by hand, and the results are compared as the texts a user would read.
 */
#include "statistics/StatisticsTestArchive.h"

#include "statistics/TabellaStatistiche.h"

#include <gtest/gtest.h>

namespace vm::statistics {
namespace {

using S = SelezioneGrafico;

TEST(TabellaStatistiche, TitlesNameTheFigureAndTheFiltersThatApplyToIt)
{
    // The first fields fill the selection, and titolo and unita are the texts expected from it.
    // tourOperator is the state of the tick box, nomeTourOperator the text shown in the list.
    struct Caso {
        const char *tipo, *statistica, *nazione, *regione;
        bool tourOperator;
        const char *nomeTourOperator, *titolo, *unita;
    };
    // Nation and region enter the title for arrivals and presences only, so rented rooms ignore
    // GERMANIA. The tour operator needs the tick and a real name: the prompt to select one adds
    // nothing. Halls ignore the figure and all filters.
    const Caso casi[] = {
        {S::Hotel, S::Incassi, S::TuttiGliStati, S::TutteLeRegioni, false, "", "INCASSI HOTEL", "Euro"},
        {S::Hotel, S::Arrivi, "GERMANIA", "Veneto  ", false, "", "ARRIVI HOTEL (Stato: GERMANIA) (Regione: Veneto  )", "N° Arrivi"},
        {S::Hotel, S::Presenze, S::TuttiGliStati, "Lazio ", true, "Eden", "PRESENZE HOTEL (Regione: Lazio ) (Tour Operator: Eden)",
         "N° Presenze"},
        {S::Hotel, S::CamereAffittate, "GERMANIA", "Lazio ", false, "", "CAMERE AFFITTATE HOTEL", "N° Camere"},
        {S::Hotel, S::PrenotazioniRicevute, S::TuttiGliStati, S::TutteLeRegioni, true, S::SelezionaTourOperator,
         "PRENOTAZIONI RICEVUTE HOTEL", "N° Prenotazioni"},
        {S::Hotel, S::Incassi, S::TuttiGliStati, S::TutteLeRegioni, true, "Eden", "INCASSI HOTEL (Tour Operator: Eden)", "Euro"},
        {S::Sale, S::Arrivi, "GERMANIA", "Lazio ", true, "Eden", "STATISTICHE INCASSI SALE", "Euro"},
    };
    for (const Caso &c : casi) {
        SelezioneGrafico s = test::selezioneGrafico(c.statistica, c.tipo);
        s.nazione = QString::fromLatin1(c.nazione);
        s.regione = QString::fromLatin1(c.regione);
        s.abilitaTourOperator = c.tourOperator;
        s.tourOperator = QString::fromLatin1(c.nomeTourOperator);
        const TabellaStatistiche::Titoli t = TabellaStatistiche::SettaTitoli(s);
        // The expected texts are read as UTF-8 because the degree sign of "N° Arrivi" takes two
        // bytes there; read as Latin-1 it would become two characters.
        EXPECT_EQ(t.titolo, QString::fromUtf8(c.titolo)) << c.statistica;
        EXPECT_EQ(t.nomeCampo, QString::fromUtf8(c.unita)) << c.statistica;
        EXPECT_EQ(t.legenda, u'(' + QString::fromUtf8(c.unita) + u')') << c.statistica;
    }
}

TEST(TabellaStatistiche, AmountsAndCountsEachInTheirFormWithTheTotalOfWhatIsShown)
{
    // The index of figure is the month less one: 0 is January, 11 December. Months not set stay at
    // zero.
    TabellaStatistiche::Anno anno{QStringLiteral("2024"), {}};
    anno.figure[0] = 1234.567;
    anno.figure[1] = 0.004;
    anno.figure[11] = 1000000;
    const QList<QStringList> importi = TabellaStatistiche::righe({anno}, test::selezioneGrafico(S::Incassi, S::Hotel));
    // A heading, twelve months, a rule and the totals make 15 rows, so month m stands at row m.
    ASSERT_EQ(importi.size(), 15);
    EXPECT_EQ(importi[0], (QStringList{"Mese", "2024"}));
    EXPECT_EQ(importi[1], (QStringList{"Gennaio", "1.234,57"}));
    EXPECT_EQ(importi[2], (QStringList{"Febbraio", "0,00"}));
    EXPECT_EQ(importi[12], (QStringList{"Dicembre", "1.000.000,00"}));
    EXPECT_EQ(importi[13], (QStringList{"", "------------------------"}));
    // The total adds the amounts as shown, to the cent.
    EXPECT_EQ(importi[14], (QStringList{"Totali", "1.001.234,57"}));

    // The same year is passed twice and gives two equal columns: entries are not merged. Counts
    // carry no decimals and no thousands separator, so 1250 stays "1250", and the total is 12 +
    // 1250 = 1262.
    TabellaStatistiche::Anno conteggi{QStringLiteral("2023"), {}};
    conteggi.figure[0] = 12;
    conteggi.figure[5] = 1250;
    const QList<QStringList> righe = TabellaStatistiche::righe({conteggi, conteggi}, test::selezioneGrafico(S::Presenze, S::Hotel));
    EXPECT_EQ(righe[1], (QStringList{"Gennaio", "12", "12"}));
    EXPECT_EQ(righe[2], (QStringList{"Febbraio", "0", "0"}));
    EXPECT_EQ(righe[6], (QStringList{"Giugno", "1250", "1250"}));
    EXPECT_EQ(righe[14], (QStringList{"Totali", "1262", "1262"}));

    // Without years all the rows remain, each with its first cell only.
    const QList<QStringList> nessuno = TabellaStatistiche::righe({}, test::selezioneGrafico(S::Incassi, S::Hotel));
    EXPECT_EQ(nessuno[0], QStringList{"Mese"});
    EXPECT_EQ(nessuno[13], QStringList{""});
    EXPECT_EQ(nessuno[14], QStringList{"Totali"});
}

} // namespace
} // namespace vm::statistics
