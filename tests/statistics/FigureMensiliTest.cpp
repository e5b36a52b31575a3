// The monthly figures on a seeded archive, against the same figures counted here one booking,
// one room line, one guest and one night at a time.

#include "statistics/StatisticsTestArchive.h"

#include "statistics/FigureMensili.h"
#include "statistics/ProvinceRegione.h"

#include <QRandomGenerator>

#include "support/PassiContati.h"

#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

namespace vm::statistics::test {
namespace {

using S = SelezioneGrafico;
using Figure = std::array<double, 12>;

// What the seed wrote, to count from.
struct Prenotazione {
    // The number the archive gave the booking; room lines and guests refer to it by this and not
    // by pointer, so the vector may grow freely.
    std::int32_t indice;
    vm::DateTime data;
    double totale;
    QString tourOperator, azienda;
};
// The end of the period is not kept, because the count needs only the day it begins.
struct RigaCamera {
    std::int32_t prenotazione;
    vm::DateTime dal;
    // False for a line written as Accessori, which is no room let.
    bool camera;
};
struct Ospite {
    std::int32_t prenotazione;
    int arrivato;
    vm::DateTime arrivo, partenza;
    // Without a value the archive gets a null, which is not the same as an empty text.
    std::optional<QString> nazione, provincia;
    QString azienda;
};
struct Sala {
    vm::DateTime data;
    double totale;
    QString azienda;
};

// SetUp writes each random row twice, to the archive and to the vectors below. attese counts from
// the vectors with plain loops, calcolate asks FigureMensili on the archive, and the tests compare
// the two.
class FigureSeminate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed is fixed, so each run gets the same rows; one draw more or less anywhere
        // changes all the rows after it.
        QRandomGenerator caso(77);
        const auto scegli = [&](const QStringList &voci) { return voci[int(caso.bounded(int(voci.size())))]; };
        // From 1 November 2023 to 2 February 2025 (459 days on, with the leap day): the whole of
        // 2024 and a piece of the year on either side, so rows of a neighbouring year can be seen
        // to stay out.
        const auto giornoCaso = [&] { return giorno(1, 11, 2023).addDays(caso.bounded(460)); };
        const QStringList tourOperator{QString(), QStringLiteral("Alpitour"), QStringLiteral("Eden")};
        const QStringList aziende{QString(), QStringLiteral("A1"), QStringLiteral("B2")};
        db::Transaction insieme(archivio.db()); // one write to the disk
        for (int i = 0; i < 160; ++i) {
            // About one booking in five has a total of zero; the others go up to 1999.99.
            const double totale = caso.bounded(5) == 0 ? 0.0 : double(caso.bounded(200000)) / 100;
            // Items in braces are evaluated left to right, which fixes the order of the draws. The
            // index is 0 until the archive returns the real one.
            const Prenotazione p{0, giornoCaso(), totale, scegli(tourOperator), scegli(aziende)};
            prenotazioni.push_back(p);
            prenotazioni.back().indice = archivio.prenotazione(p.data, p.totale, p.tourOperator, p.azienda);
            // None to two lines, each with a day of its own that has nothing to do with the
            // booking's date, so counting by the wrong date shows.
            for (int r = int(caso.bounded(3)); r > 0; --r) {
                const RigaCamera riga{prenotazioni.back().indice, giornoCaso(), caso.bounded(4) != 0};
                righe.push_back(riga);
                archivio.rigaCamera(riga.prenotazione, riga.dal, riga.dal.addDays(3),
                                    riga.camera ? QStringLiteral("PrenotazioneCamera") : QStringLiteral("Accessori"));
            }
            for (int g = int(caso.bounded(4)); g > 0; --g) {
                const vm::DateTime arrivo = giornoCaso();
                const std::optional<QString> nazioni[] = {QStringLiteral("ITALIA"), QStringLiteral("GERMANIA"), std::nullopt};
                const std::optional<QString> province[] = {QStringLiteral("RN"), QStringLiteral("FC"), QStringLiteral("MI"),
                                                           std::nullopt};
                // A stay lasts 0 to 44 nights: departure on the day of arrival is included, and a
                // long stay can touch three months. The company is mostly the booking's but
                // sometimes another, so that filtering guests by the booking's company gives a
                // different count.
                const Ospite o{prenotazioni.back().indice, caso.bounded(4) != 0 ? 1 : 0, arrivo,
                               arrivo.addDays(caso.bounded(45)), nazioni[caso.bounded(3)], province[caso.bounded(4)],
                               caso.bounded(3) != 0 ? prenotazioni.back().azienda : scegli(aziende)};
                ospiti.push_back(o);
                const auto valore = [](const std::optional<QString> &t) { return t ? db::Value(*t) : db::Value(); };
                archivio.ospite(o.prenotazione, o.arrivato, o.arrivo, o.partenza, valore(o.nazione), valore(o.provincia),
                                o.azienda);
            }
        }
        // A guest of no booking: it counts unless a tour operator is asked for.
        ospiti.push_back({999999, 1, giorno(10, 3, 2024), giorno(14, 3, 2024), QStringLiteral("ITALIA"), QStringLiteral("RN"), {}});
        // Nation, province and company are left to the defaults of ospite; the copy pushed above
        // says ITALIA, RN and no company, and the two must agree.
        archivio.ospite(999999, 1, giorno(10, 3, 2024), giorno(14, 3, 2024));
        for (int i = 0; i < 40; ++i) {
            const Sala s{giornoCaso(), caso.bounded(4) == 0 ? 0.0 : double(caso.bounded(90000)) / 100, scegli(aziende)};
            sale.push_back(s);
            archivio.prenotazioneSala(s.data, s.totale, s.azienda);
        }
        insieme.commit();
    }

    // Returns 1 to 12, or 0 for a day of another year, so the result serves as the condition and,
    // less one, as the index into the figures.
    static int meseDi(const vm::DateTime &d, int anno) { return d.year() == anno ? d.month() : 0; }

    const Prenotazione *prenotazioneDi(std::int32_t indice) const
    {
        for (const Prenotazione &p : prenotazioni)
            if (p.indice == indice)
                return &p;
        // The guest of booking 999999 ends here; prenotazioneValida accepts the null pointer.
        return nullptr;
    }

    // The figure counted here, for the selection given.
    Figure attese(const SelezioneGrafico &s, const QStringList &provinceRegione, int anno) const
    {
        // The braces set all twelve months to zero; without them the sums would start from
        // undefined values.
        Figure f{};
        // No value means that no company is asked for, so nothing is filtered by it.
        const std::optional<QString> azienda = s.azienda();
        const bool conTo = s.abilitaTourOperator;
        // With the tour operator filter on, a missing booking is refused; with it off, it passes.
        // Guests are checked with the second argument false, because their company is the one on
        // their own row.
        const auto prenotazioneValida = [&](const Prenotazione *p, bool aziendaDellaPrenotazione) {
            if (conTo && (!p || p->tourOperator != s.tourOperator))
                return false;
            return !aziendaDellaPrenotazione || !azienda || (p && p->azienda == *azienda);
        };
        const auto ospiteValido = [&](const Ospite &o) {
            if (o.arrivato != 1 || !prenotazioneValida(prenotazioneDi(o.prenotazione), false))
                return false;
            if (azienda && o.azienda != *azienda)
                return false;
            // A guest without a nation differs from whichever nation is chosen, so the filter
            // leaves the guest out.
            if (s.nazioneScelta() && o.nazione != s.nazioneScelta())
                return false;
            // An empty list means no region filter; with a list, a guest without a province is
            // left out.
            return provinceRegione.isEmpty() || (o.provincia && provinceRegione.contains(*o.provincia));
        };
        // The selection must resolve to a statistic, since the optional is read without a test.
        switch (*s.statistica()) {
        case Statistica::Incassi:
        case Statistica::PrenotazioniRicevute:
            for (const Prenotazione &p : prenotazioni)
                if (const int m = meseDi(p.data, anno); m && prenotazioneValida(&p, true)) {
                    // A received booking counts as one whatever its total; takings add up the
                    // totals.
                    if (s.statistica() == Statistica::PrenotazioniRicevute)
                        f[m - 1] += 1;
                    else if (p.totale != 0)
                        f[m - 1] += p.totale;
                }
            break;
        case Statistica::IncassiSale:
            // Halls are filtered by company alone: the tour operator plays no part here.
            for (const Sala &sala : sale)
                if (const int m = meseDi(sala.data, anno); m && sala.totale != 0 && (!azienda || sala.azienda == *azienda))
                    f[m - 1] += sala.totale;
            break;
        case Statistica::CamereAffittate:
            for (const RigaCamera &r : righe)
                if (const int m = meseDi(r.dal, anno); m && r.camera && prenotazioneValida(prenotazioneDi(r.prenotazione), true))
                    f[m - 1] += 1;
            break;
        case Statistica::Arrivi:
            for (const Ospite &o : ospiti)
                if (const int m = meseDi(o.arrivo, anno); m && ospiteValido(o))
                    f[m - 1] += 1;
            break;
        case Statistica::Presenze:
            // The day of departure is no night. Each night is placed by itself, since a stay can
            // cross the year: from 30 December 2024 to 2 January 2025 gives 2 to December when
            // 2024 is asked for and 1 to January when 2025 is.
            for (const Ospite &o : ospiti)
                if (ospiteValido(o))
                    for (vm::DateTime notte = o.arrivo; notte < o.partenza; notte = notte.addDays(1))
                        if (const int m = meseDi(notte, anno))
                            f[m - 1] += 1;
            break;
        }
        return f;
    }

    Figure calcolate(const SelezioneGrafico &s, const QStringList &provinceRegione, int anno) const
    {
        return FigureMensili(archivio.db(), s, provinceRegione).anno(anno);
    }

    // Sums of doubles can differ in their last digits with the order of adding. Rounded to cents
    // they compare exactly, and counts are just multiplied by 100.
    static std::vector<long long> centesimi(const Figure &f)
    {
        std::vector<long long> c;
        for (double v : f)
            c.push_back(std::llround(v * 100));
        return c;
    }

    ArchivioStatistiche archivio;
    std::vector<Prenotazione> prenotazioni;
    std::vector<RigaCamera> righe;
    std::vector<Ospite> ospiti;
    std::vector<Sala> sale;
};

// Six statistics under seven filters in three years make 126 comparisons of twelve months each.
TEST_F(FigureSeminate, EveryFigureOfEveryMonthUnderEveryFilter)
{
    // applica changes the selection, while the provinces travel apart from it, as the constructor
    // of FigureMensili takes them.
    struct Filtro {
        const char *nome;
        std::function<void(SelezioneGrafico &)> applica;
        QStringList province;
    };
    const Filtro filtri[] = {
        {"none", [](SelezioneGrafico &) {}, {}},
        {"company A1", [](SelezioneGrafico &s) { s.multiAzienda = true; s.codiceAzienda = QStringLiteral("A1"); }, {}},
        {"company text outside multi-company mode", [](SelezioneGrafico &s) { s.codiceAzienda = QStringLiteral("A1"); }, {}},
        {"tour operator Eden", [](SelezioneGrafico &s) { s.abilitaTourOperator = true; s.tourOperator = QStringLiteral("Eden"); }, {}},
        {"nation GERMANIA", [](SelezioneGrafico &s) { s.nazione = QStringLiteral("GERMANIA"); }, {}},
        {"region of RN and FC", [](SelezioneGrafico &s) { s.regione = QStringLiteral("Emilia-Romagna "); },
         {QStringLiteral("RN"), QStringLiteral("FC")}},
        {"everything", [](SelezioneGrafico &s) {
             // All the conditions must hold together. The region's name is not set here: its
             // provinces arrive through the list alone.
             s.multiAzienda = true;
             s.codiceAzienda = QStringLiteral("B2");
             s.abilitaTourOperator = true;
             s.tourOperator = QStringLiteral("Alpitour");
             s.nazione = QStringLiteral("ITALIA");
         }, {QStringLiteral("RN"), QStringLiteral("MI")}},
    };
    // attese switches on what statistica() makes of each pair, so the last one, Arrivi with Sale,
    // is counted as the selection itself resolves it.
    const struct {
        const char *statistica, *tipo;
    } figure[] = {{S::Incassi, S::Hotel},  {S::Arrivi, S::Hotel},
                  {S::Presenze, S::Hotel}, {S::CamereAffittate, S::Hotel},
                  {S::PrenotazioniRicevute, S::Hotel}, {S::Arrivi, S::Sale}};
    for (const auto &figura : figure)
        for (const Filtro &filtro : filtri) {
            // A new selection for each filter, so that nothing set by the one before remains.
            SelezioneGrafico s = selezioneGrafico(figura.statistica, figura.tipo);
            filtro.applica(s);
            // The nation and the region filter arrivals and presences only.
            const QStringList province = s.filtraOspiti() ? filtro.province : QStringList();
            for (int anno : {2023, 2024, 2025}) {
                const Figure atteso = attese(s, province, anno);
                // FigureMensili gets the provinces for every statistic, the expected count only
                // where guests are filtered: a province list must leave takings, rooms and
                // bookings unchanged.
                EXPECT_EQ(centesimi(calcolate(s, filtro.province, anno)), centesimi(atteso))
                    << figura.tipo << " " << figura.statistica << ", filter " << filtro.nome << ", " << anno;
                // Two rows of zeros would also be equal, so the unfiltered year must hold
                // something.
                if (anno == 2024 && std::string(filtro.nome) == "none") {
                    EXPECT_GT(std::accumulate(atteso.begin(), atteso.end(), 0.0), 0) << figura.statistica;
                }
            }
        }
}

// The filter is on and no name has been chosen. The seed holds bookings with an empty tour
// operator, and these must not match either.
TEST_F(FigureSeminate, TheTourOperatorBoxOnItsPlaceholderMatchesNothing)
{
    for (const char *statistica : {S::Incassi, S::Arrivi, S::Presenze, S::CamereAffittate, S::PrenotazioniRicevute}) {
        SelezioneGrafico s = selezioneGrafico(statistica);
        s.abilitaTourOperator = true;
        EXPECT_EQ(calcolate(s, {}, 2024), Figure{}) << statistica;
    }
}

// Starts from an empty archive: each test writes the few rows whose figures it states.
class FigureMese : public ::testing::Test
{
protected:
    Figure figure(const char *statistica, int anno = 2025) const
    {
        return FigureMensili(archivio.db(), selezioneGrafico(statistica)).anno(anno);
    }
    ArchivioStatistiche archivio;
};

TEST_F(FigureMese, AStayAcrossTheEndOfAMonthCountsItsNightsInEachAndItsArrivalInTheFirst)
{
    const std::int32_t p = archivio.prenotazione(giorno(3, 1, 2025), 500);
    archivio.ospite(p, 1, giorno(30, 1, 2025), giorno(2, 2, 2025));
    // A whole 31-day month: 30 nights, the night of the last day in the next month's count.
    archivio.ospite(p, 1, giorno(1, 3, 2025), giorno(31, 3, 2025));
    // Leaving on the 1st adds nothing to that month; arriving on the last day adds one night.
    archivio.ospite(p, 1, giorno(30, 4, 2025), giorno(1, 5, 2025));
    // Not arrived: neither arrival nor presence, whatever the dates.
    archivio.ospite(p, 0, giorno(10, 1, 2025), giorno(20, 1, 2025));
    // A departure before the arrival takes no nights away.
    archivio.ospite(p, 1, giorno(20, 6, 2025), giorno(10, 6, 2025));

    const Figure presenze = figure(S::Presenze);
    // The nights of 30 and 31 January; that of 1 February goes to the next month. The guest who
    // never arrived would have added ten.
    EXPECT_EQ(presenze[0], 2);
    EXPECT_EQ(presenze[1], 1);
    EXPECT_EQ(presenze[2], 30);
    EXPECT_EQ(presenze[3], 1);
    EXPECT_EQ(presenze[4], 0);
    EXPECT_EQ(presenze[5], 0);
    const Figure arrivi = figure(S::Arrivi);
    // Indices count from 0, so this is January: one arrival, not two, for the same guest left out
    // above.
    EXPECT_EQ(arrivi[0], 1);
    EXPECT_EQ(arrivi[1], 0);
    EXPECT_EQ(arrivi[2], 1);
}

TEST_F(FigureMese, ABookingWithTotalZeroIsNoTakingsButABookingReceived)
{
    archivio.prenotazione(giorno(5, 2, 2025), 0);
    archivio.prenotazione(giorno(28, 2, 2025), 120.5);
    const Figure incassi = figure(S::Incassi);
    const Figure ricevute = figure(S::PrenotazioniRicevute);
    // The two bookings of February give one amount, 120.5, but count as two received.
    EXPECT_EQ(incassi[1], 120.5);
    EXPECT_EQ(ricevute[1], 2);
    EXPECT_EQ(incassi[0], 0);
    EXPECT_EQ(ricevute[0], 0);
}

TEST_F(FigureMese, ARoomLineCountsInTheMonthItsPeriodBeginsOnly)
{
    const std::int32_t p = archivio.prenotazione(giorno(3, 1, 2025), 500);
    // Two of the three nights fall in March, yet the line counts once, in February.
    archivio.rigaCamera(p, giorno(28, 2, 2025), giorno(3, 3, 2025));
    // Begins the day after the year's end: it must be missing from 2025 and be found when 2026 is
    // asked for.
    archivio.rigaCamera(p, giorno(1, 1, 2026), giorno(3, 1, 2026));
    const Figure camere = figure(S::CamereAffittate);
    EXPECT_EQ(camere[1], 1);
    EXPECT_EQ(camere[2], 0);
    EXPECT_EQ(figure(S::CamereAffittate, 2026)[0], 1);
}

TEST_F(FigureMese, HallTakingsFallInTheMonthOfTheirDayAtEveryEdgeOfTheYear)
{
    // Each booking's total is the number of its month (1 to 12), 100 outside the year.
    struct Caso {
        int giorno, mese, anno;
        double totale;
    };
    const Caso casi[] = {{1, 1, 2024, 1}, {31, 1, 2024, 1}, {1, 2, 2024, 2}, {29, 2, 2024, 2}, {1, 3, 2024, 3}, {30, 11, 2024, 11},
                         {1, 12, 2024, 12}, {31, 12, 2024, 12}, {31, 12, 2023, 100}, {1, 1, 2025, 100}};
    for (const Caso &c : casi)
        archivio.prenotazioneSala(giorno(c.giorno, c.mese, c.anno), c.totale);
    // January is 1 + 1, February 2 + 2 with the leap day, December 12 + 12. A day taken from the
    // year before or after would add 100 to its month, which no sum of the others can hide.
    const Figure attese{2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 11, 24};
    EXPECT_EQ(FigureMensili(archivio.db(), selezioneGrafico(S::Incassi, S::Sale)).anno(2024), attese);
}

using vm::test::PassiContati;

// Each figure of a year under each filter reads the rows of that year: years of stays and room
// lines before it add almost nothing to the engine's work (a range from the archive's first day,
// or a pass over the table, would step through each of them).
TEST(FigureMensiliStorico, EachFigureReadsTheRowsOfItsYearAloneWhateverTheYearsBefore)
{
    const PassiContati passi;
    ArchivioStatistiche archivio;
    // Spreads the stays evenly over the given days. Multiplying before dividing keeps the spread:
    // the last of 60 over 365 days arrives 59 * 365 / 60 = 358 days after 1 January, on 25
    // December.
    const auto anno = [&](int a, int giorni, int ospiti) {
        db::Transaction insieme(archivio.db());
        for (int i = 0; i < ospiti; ++i) {
            const vm::DateTime arrivo = giorno(1, 1, a).addDays(i * giorni / ospiti);
            // Every second booking belongs to Eden, and below one guest in three is from GERMANIA,
            // so that each filter finds some rows.
            const std::int32_t p = archivio.prenotazione(arrivo.addDays(-10), 100, i % 2 ? QStringLiteral("Eden") : QString(),
                                                         QStringLiteral("A1"));
            archivio.rigaCamera(p, arrivo, arrivo.addDays(1 + i % 9));
            archivio.ospite(p, 1, arrivo, arrivo.addDays(1 + i % 9), i % 3 ? QStringLiteral("ITALIA") : QStringLiteral("GERMANIA"),
                            QStringLiteral("RN"), QStringLiteral("A1"));
        }
        insieme.commit();
    };
    // The year to be measured is written first and alone, which gives the base for the comparison
    // after the older years are added.
    anno(2025, 365, 60);
    struct Caso {
        const char *nome, *statistica;
        std::function<void(SelezioneGrafico &)> filtro;
        QStringList province;
    };
    const std::vector<Caso> casi = {
        {"presences", S::Presenze, [](SelezioneGrafico &) {}, {}},
        {"presences of a nation, a tour operator and a company, in a region", S::Presenze,
         [](SelezioneGrafico &s) {
             s.nazione = QStringLiteral("ITALIA");
             s.abilitaTourOperator = true;
             s.tourOperator = QStringLiteral("Eden");
             s.multiAzienda = true;
             s.codiceAzienda = QStringLiteral("A1");
         },
         {QStringLiteral("RN")}},
        {"rooms let", S::CamereAffittate, [](SelezioneGrafico &) {}, {}},
        {"rooms let of a tour operator", S::CamereAffittate,
         [](SelezioneGrafico &s) {
             s.abilitaTourOperator = true;
             s.tourOperator = QStringLiteral("Eden");
         },
         {}},
        {"arrivals", S::Arrivi, [](SelezioneGrafico &) {}, {}},
        {"arrivals of a nation", S::Arrivi, [](SelezioneGrafico &s) { s.nazione = QStringLiteral("GERMANIA"); }, {}},
    };
    // Returns, for each case, the steps counted and the figures read, so that the same reading can
    // be made before and after the older years.
    const auto leggi = [&] {
        std::vector<std::pair<long long, Figure>> letti;
        for (const Caso &c : casi) {
            SelezioneGrafico s = selezioneGrafico(c.statistica);
            c.filtro(s);
            const db::Database db = archivio.db();
            const FigureMensili figure(db, s, c.province);
            figure.anno(2025); // the layouts looked up once
            Figure f{};
            // The second call is the one measured, so the cost of the first lookups is not mixed
            // with that of reading rows.
            const long long n = PassiContati::di([&] { f = figure.anno(2025); });
            letti.push_back({n, f});
        }
        return letti;
    };
    const auto unAnno = leggi();
    // Ten years of 150 stays; the last of them end long before 2025, so its figures must not move.
    for (int a = 2010; a < 2020; ++a)
        anno(a, 360, 150);
    const auto storia = leggi();
    for (std::size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(casi[i].nome);
        EXPECT_EQ(storia[i].second, unAnno[i].second) << "the same figures";
        // A reading that found nothing would be cheap and equal both times, and prove nothing.
        EXPECT_GT(std::accumulate(unAnno[i].second.begin(), unAnno[i].second.end(), 0.0), 0);
        // 1500 stays and room lines before the year: a step for each would be 1500 steps more.
        EXPECT_LT(storia[i].first - unAnno[i].first, 300) << unAnno[i].first << " steps on the year alone, " << storia[i].first << " after ten years";
    }
}

// Both bounds are days of the month: the end is its last day, not the first of the next.
TEST(FigureMensili, MonthBoundsEndFebruaryOnThe29thInALeapYear)
{
    struct Caso {
        int mese, anno, primo, ultimo;
    };
    // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
    const Caso casi[] = {{2, 2024, 1, 29}, {2, 2025, 1, 28}, {2, 2000, 1, 29}, {2, 1900, 1, 28},
                         {1, 2025, 1, 31}, {4, 2025, 1, 30}, {12, 2025, 1, 31}};
    for (const Caso &c : casi) {
        const FigureMensili::Mese m = FigureMensili::CalcolaDate(c.mese, c.anno);
        EXPECT_EQ(m.inizio, giorno(c.primo, c.mese, c.anno)) << c.mese << "/" << c.anno;
        EXPECT_EQ(m.fine, giorno(c.ultimo, c.mese, c.anno)) << c.mese << "/" << c.anno;
    }
}

TEST(ProvinceRegione, ReadsTheProvincesOfARegionAsTheListNamesIt)
{
    ArchivioStatistiche archivio;
    // The names carry blanks at the end and are asked for below with the same blanks.
    archivio.regioni({{"Emilia-Romagna ", "RN"}, {"Emilia-Romagna ", "FC"}, {"Veneto  ", "VE"}});
    const db::Database codici =
        db::Database::open(ProvinceRegione::percorsoArchivioCodici(archivio.stato.programma.PercorsoProgramma));
    // The provinces are expected in the order they were written, not the alphabetical one.
    EXPECT_EQ(ProvinceRegione::leggi(codici, QStringLiteral("Emilia-Romagna ")), (QStringList{"RN", "FC"}));
    EXPECT_EQ(ProvinceRegione::leggi(codici, QStringLiteral("Veneto  ")), QStringList{"VE"});
    // An unknown region gives an empty list and no error.
    EXPECT_EQ(ProvinceRegione::leggi(codici, QStringLiteral("Lazio ")), QStringList());
}

} // namespace
} // namespace vm::statistics::test
