// The arrived guests' list, the counts of arrivals and nights of presence, and the prints'
// parameters of "Arrivi e Partenze".
#include "planning/StoricoTestArchive.h"

#include "planning/ArriviElenco.h"
#include "planning/ArriviPresenze.h"
#include "planning/ArriviStampe.h"

namespace vm::planning::test {

namespace {

// Writes guest rows into a fresh archive and reads them back through the counts and the list. The
// helpers build a new ArriviPresenze or ArriviElenco at each call, so no reader object is carried
// from one check to the next.
class ArriviRegoleTest : public ::testing::Test
{
protected:
    // By default a guest has arrived and has arrival number 0. Every guest is from Rimini, which
    // the town filter and the list of towns further down rely on.
    std::int32_t ospite(const vm::DateTime &arrivo, const vm::DateTime &partenza, int arrivato = 1, int nroArrivo = 0,
                        const QString &nome = QStringLiteral("Ospite")) const
    {
        return archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", 1},
                                                                                           {"RagSociale", nome},
                                                                                           {"DataArrivo", arrivo},
                                                                                           {"DataPartenza", partenza},
                                                                                           {"Arrivato", arrivato},
                                                                                           {"NroArrivo", nroArrivo},
                                                                                           {"Comune", QStringLiteral("Rimini")}});
    }
    ArriviPresenze::Conteggi conta(const vm::DateTime &d) const { return ArriviPresenze(archivio.stato, errori).conta(d); }
    ArriviElenco elenco() const { return ArriviElenco(archivio.stato, errori); }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioStorico archivio;
    bookings::test::AvvisiRegistrati avvisi;
    // Declared after archivio and avvisi because it is built from both, and members are
    // constructed in order of declaration. It is mutable so that the const helpers can pass it on
    // as a non-const object.
    mutable shared::GestoreErrori errori{archivio.stato, avvisi};
};

TEST_F(ArriviRegoleTest, TheNightsOfTheMonthUpToTheReferenceDate)
{
    // Nights count from 1 March up to and including the night of the 10th, and the day of
    // departure adds none. The stay 05/03-08/03 gives the nights of 5, 6 and 7; 25/02-04/03 gives
    // 1, 2 and 3; 09/03-15/03 stops at 9 and 10; 20/02-20/03 covers all ten.
    const vm::DateTime riferimento = giorno(10, 3, 2025);
    const struct {
        vm::DateTime arrivo, partenza;
        std::int64_t notti;
    } soggiorni[] = {
        {giorno(5, 3, 2025), giorno(8, 3, 2025), 3},
        {giorno(25, 2, 2025), giorno(4, 3, 2025), 3},
        {giorno(9, 3, 2025), giorno(15, 3, 2025), 2},
        {giorno(20, 2, 2025), giorno(20, 3, 2025), 10},
    };
    std::int64_t totale = 0;
    for (const auto &s : soggiorni) {
        // The same stays go through the plain calculation and into the archive, so the total read
        // from the rows can be checked against the sum of the single results.
        EXPECT_EQ(ArriviPresenze::notti(s.arrivo, s.partenza, giorno(1, 3, 2025), riferimento), s.notti);
        ospite(s.arrivo, s.partenza);
        totale += s.notti;
    }
    ospite(giorno(5, 3, 2025), giorno(8, 3, 2025), 0); // not arrived: counts nowhere
    const auto c = conta(riferimento);
    // 3 + 3 + 2 + 10 = 18 nights.
    EXPECT_EQ(c.presenzeMese, totale);
    EXPECT_EQ(c.presenzeGiorno, 2); // 09/03-15/03 and 20/02-20/03
    // Only the stays from 5 and 9 March begin in the month; the two that began in February add
    // nights but no arrivals.
    EXPECT_EQ(c.arriviMese, 2);
    EXPECT_EQ(c.arriviGiorno, 0);
}

TEST_F(ArriviRegoleTest, AGuestArrivingOnTheDayCountsAsPresentOnlyWhenStayingTheNight)
{
    const vm::DateTime d = giorno(16, 12, 2024);
    ospite(d, giorno(18, 12, 2024));
    auto c = conta(d);
    EXPECT_EQ(c.arriviGiorno, 1);
    EXPECT_EQ(c.presenzeGiorno, 1);
    // The night of the 16th itself counts, although the reference date is the day of arrival.
    EXPECT_EQ(c.presenzeMese, 1);
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"));
    // Arriving and leaving on the same day is an arrival without a night, so it raises the
    // arrivals and neither of the presence counts.
    ospite(d, d);
    c = conta(d);
    EXPECT_EQ(c.arriviGiorno, 1);
    EXPECT_EQ(c.presenzeGiorno, 0);
    EXPECT_EQ(c.presenzeMese, 0);
}

// February is tried in a leap year and in a common one, and December because the month after it
// falls in the next year.
TEST_F(ArriviRegoleTest, TheBoundsOfAMonth)
{
    const struct {
        int mese, anno;
        const char *dal, *al;
    } casi[] = {{2, 2024, "01/02/2024", "29/02/2024"}, {2, 2023, "01/02/2023", "28/02/2023"}, {4, 2025, "01/04/2025", "30/04/2025"},
                {12, 2024, "01/12/2024", "31/12/2024"}};
    for (const auto &c : casi) {
        const auto mese = ArriviPresenze::CalcolaDate(c.mese, c.anno);
        ASSERT_TRUE(mese.has_value());
        EXPECT_EQ(mese->first.toDateText(), QString::fromLatin1(c.dal));
        EXPECT_EQ(mese->second.toDateText(), QString::fromLatin1(c.al));
    }
    // A month outside the calendar gives no value instead of rolling over into January.
    EXPECT_FALSE(ArriviPresenze::CalcolaDate(13, 2024).has_value());
}

TEST_F(ArriviRegoleTest, TheListFiltersByArrivalNumberNameAndPeriod)
{
    ospite(giorno(1, 7, 2025), giorno(3, 7, 2025), 1, 12, QStringLiteral("D'Amico Pia"));
    ospite(giorno(2, 7, 2025), giorno(5, 7, 2025), 1, 13, QStringLiteral("Rossi Ada"));
    ospite(giorno(2, 7, 2025), giorno(5, 7, 2025), 0, 14, QStringLiteral("Non Arrivato"));
    ospite(giorno(3, 7, 2025), giorno(5, 7, 2025), 1, 0, QStringLiteral("Senza Numero"));

    const auto tutti = elenco().righe({});
    // Four guests are stored, but the one who has not arrived is left out even without a filter.
    ASSERT_EQ(tutti.size(), 3);
    EXPECT_EQ(tutti[0][6], QStringLiteral("Senza Numero")); // the newest arrival first
    EXPECT_EQ(tutti[0][5], QString());                      // arrival number 0 shows nothing
    EXPECT_EQ(tutti[2][3], QStringLiteral("01/07/2025"));

    const auto dodici = elenco().righe({.nroArrivo = 12});
    ASSERT_EQ(dodici.size(), 1);
    EXPECT_EQ(dodici[0][5], QStringLiteral("12"));
    // Zero works as no filter and does not search for the guest whose number is 0, so all three
    // arrived guests come back.
    EXPECT_EQ(elenco().righe({.nroArrivo = 0}).size(), 3);

    // The apostrophe would end a quoted SQL text early; both the rows and the count must find the
    // name as it is written.
    const auto apostrofo = elenco().righe({.ragSociale = QStringLiteral("D'Amico Pia")});
    ASSERT_EQ(apostrofo.size(), 1);
    EXPECT_EQ(elenco().conta({.ragSociale = QStringLiteral("D'Amico Pia")}), 1);
    // Only Al: up to and including that day.
    EXPECT_EQ(elenco().conta({.al = QStringLiteral("02/07/2025")}), 2);
    // "x" is not a date, so it sets no upper limit, while Dal still applies: the arrivals of 2 and
    // 3 July remain.
    EXPECT_EQ(elenco().conta({.dal = QStringLiteral("02/07/2025"), .al = QStringLiteral("x")}), 2);
    EXPECT_TRUE(elenco().righe({.comune = QStringLiteral("Milano")}).isEmpty());
    EXPECT_EQ(elenco().conta({.comune = QStringLiteral("Milano")}), 0);
    // Several guests share the town, which is listed once.
    EXPECT_EQ(elenco().comuni(), QStringList{"Rimini"});
}

TEST_F(ArriviRegoleTest, TheParametersOfTheArrivalsAndPresencesPrints)
{
    using M = ArriviStampe::Modulo;
    const QStringList conTotali = ArriviStampe::parametri(M::Arrivi, QStringLiteral("16/12/2024"), true, QStringLiteral("3"),
                                                          QStringLiteral("42"));
    ASSERT_EQ(conTotali.size(), 7);
    // Each parameter is one text of three parts split by semicolons: name, value and a closing
    // TRUE.
    EXPECT_EQ(conTotali[0], QStringLiteral("ArriviDelGiorno;16/12/2024;TRUE"));
    EXPECT_EQ(conTotali[1],
              QStringLiteral("Arrivi;N° arrivi del giorno:  3   -   N° arrivi del mese al 16/12/2024:  42;TRUE"));
    EXPECT_TRUE(conTotali[6].isEmpty());
    // Without totals the value is empty, but the parameter keeps its place and its name.
    EXPECT_EQ(ArriviStampe::parametri(M::Arrivi, QStringLiteral("16/12/2024"), false, QStringLiteral("3"), QStringLiteral("42"))[1],
              QStringLiteral("Arrivi;;TRUE"));
    // The presences print fills the same parameter, "Arrivi", and only the wording and the figures
    // differ.
    EXPECT_EQ(ArriviStampe::parametri(M::Presenze, QStringLiteral("16/12/2024"), true, QStringLiteral("5"), QStringLiteral("60"))[1],
              QStringLiteral("Arrivi;N° presenze del giorno:  5   -   N° presenze del mese al 16/12/2024:  60;TRUE"));
    EXPECT_EQ(ArriviStampe::modello(M::Presenze), QStringLiteral("StampaArrivi2.rpt"));
}

} // namespace

} // namespace vm::planning::test
