/*
 * Checks how a stay is split into blocks of nights and priced from the rows of a price list. The
 * worked example runs twice through the same tests, once on room prices and once on prices per
 * person, with the parameter choosing both the table filled and the method called. The edge cases
 * run on room prices alone, each with its own small set of rows. The results are compared by
 * amount, by whether the whole stay found a price and, in some tests, by the number of blocks.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/CalcoloPrezzi.h"

namespace vm::bookings::test {

namespace {

// One stay and its expected price; nome labels the failure message. The flag completo is false
// when some night finds no row.
struct Soggiorno {
    const char *nome;
    vm::DateTime arrivo;
    vm::DateTime partenza;
    double prezzo;
    bool completo;
};

// The price list "Estate" of room type DBL (or, per person, of the board "Mezza Pensione"):
// A 7 nights in June, B one night in June, C one night in July and August, D 3 nights across
// the year end, E one night without period.
class CalcoloPrezziTest : public BookingsRulesTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        const bool aPersona = GetParam();
        codice = aPersona ? QStringLiteral("Mezza Pensione") : QStringLiteral("DBL");
        // The rate of 10 is passed only to reach the aPersona argument after it; the prices
        // checked here do not depend on it.
        const auto r = [&](const char *dal, const char *al, int giorni, double prezzo) {
            return archivio.prezzo(QStringLiteral("Estate"), codice, QString::fromLatin1(dal), QString::fromLatin1(al), giorni,
                                   prezzo, 10, aPersona);
        };
        r("01/06", "30/06", 7, 490);
        r("01/06", "30/06", 1, 80);
        r("01/07", "31/08", 1, 100);
        r("20/12", "10/01", 3, 240);
        // The empty days mean a row without period, which serves nights that no dated row can
        // take. Its number is kept so that a test can rewrite this row alone.
        rigaE = r("", "", 1, 90);
    }

    CalcoloPrezzi::Prezzo prezzo(const vm::DateTime &arrivo, const vm::DateTime &partenza,
                                 const QString &listino = QStringLiteral("Estate"))
    {
        const CalcoloPrezzi motore(archivio.stato, errori);
        return GetParam() ? motore.CalcolaPrezzoSoggiornoPersona(codice, arrivo, partenza, listino)
                          : motore.CalcolaPrezzoSoggiornoCamera(codice, arrivo, partenza, listino);
    }

    QString codice;
    std::int32_t rigaE = 0;
};

// Nine June nights are one block of 7 at 490 and two nights at 80, so 650. From 25/06 the block of
// 7 would run past 30/06, so six nights at 80 and four at 100 give 880. From 28/12 two blocks of 3
// at 240 leave one night, too short for a third, at 90: 570. From 09/01 a block of 3 would pass
// 10/01, so three nights at 90 give 270. A stay of no nights, or of reversed dates, costs 0 and
// counts as complete.
const Soggiorno kEsempio[] = {
    {"NoveNottiDiGiugno", giorno(1, 6, 2025), giorno(10, 6, 2025), 650.00, true},
    {"FineGiugnoInizioLuglio", giorno(25, 6, 2025), giorno(5, 7, 2025), 880.00, true},
    {"NovembreSenzaPeriodo", giorno(10, 11, 2025), giorno(13, 11, 2025), 270.00, true},
    {"AttraversoCapodanno", giorno(28, 12, 2025), giorno(4, 1, 2026), 570.00, true},
    // The period from 20/12/2025 still covers the first nights of January 2026.
    {"GennaioDelPeriodoDiDicembre", giorno(2, 1, 2026), giorno(5, 1, 2026), 240.00, true},
    {"UltimaNotteDelPeriodo", giorno(30, 6, 2025), giorno(1, 7, 2025), 80.00, true},
    {"DicembrePrimaDelPeriodo", giorno(18, 12, 2025), giorno(20, 12, 2025), 180.00, true},
    {"GennaioDopoIlPeriodo", giorno(9, 1, 2026), giorno(12, 1, 2026), 270.00, true},
    {"PartenzaUgualeArrivo", giorno(5, 6, 2025), giorno(5, 6, 2025), 0.00, true},
    {"PartenzaPrimaDellArrivo", giorno(5, 6, 2025), giorno(3, 6, 2025), 0.00, true},
};

TEST_P(CalcoloPrezziTest, PricesTheWorkedExampleBlockByBlock)
{
    for (const Soggiorno &s : kEsempio) {
        SCOPED_TRACE(s.nome);
        const CalcoloPrezzi::Prezzo p = prezzo(s.arrivo, s.partenza);
        EXPECT_DOUBLE_EQ(p.importo, s.prezzo);
        EXPECT_EQ(p.completo, s.completo);
    }
}

TEST_P(CalcoloPrezziTest, ALongerRowWithoutPeriodIsTakenWholeWhateverTheNightsLeft)
{
    // Turns the row without period into a block of 7 nights at 560. For three November nights,
    // which no dated row covers, it is charged once and in full: 560 and one block, not three
    // sevenths of it.
    archivio.db().execute(QStringLiteral("UPDATE %1 SET Giorni = 7, Prezzo = 560 WHERE Indice = ?")
                              .arg(GetParam() ? QStringLiteral("TabellaListinoCamereAPersona") : QStringLiteral("TabellaListinoCamere")),
                          {rigaE});
    const CalcoloPrezzi::Prezzo p = prezzo(giorno(10, 11, 2025), giorno(13, 11, 2025));
    EXPECT_DOUBLE_EQ(p.importo, 560.00);
    EXPECT_EQ(p.blocchi, 1);
}

TEST_P(CalcoloPrezziTest, AListWithoutRowsForTheTypePricesNothingAndIsIncomplete)
{
    // Each of the three nights finds no row and still counts as a block of its own, priced at 0,
    // hence 3 blocks and an incomplete price.
    const CalcoloPrezzi::Prezzo p = prezzo(giorno(1, 6, 2025), giorno(4, 6, 2025), QStringLiteral("Inverno"));
    EXPECT_DOUBLE_EQ(p.importo, 0.0);
    EXPECT_FALSE(p.completo);
    EXPECT_EQ(p.blocchi, 3);
}

// Bool() runs each test with false and then true; the lambda turns the value into a readable
// suffix of the test name.
INSTANTIATE_TEST_SUITE_P(PerCameraEPerPersona, CalcoloPrezziTest, ::testing::Bool(),
                         [](const auto &caso) { return caso.param ? std::string("PerPersona") : std::string("PerCamera"); });

// Price rows of one test each: "dal|al|giorni|prezzo", "N" standing for a NULL day.
struct Caso {
    const char *nome;
    std::vector<const char *> righe;
    vm::DateTime arrivo;
    vm::DateTime partenza;
    double prezzo;
    bool completo;
};

// In a common year 29/02 reads as 28/02, both as start and as end. A block must fit its period: of
// the nights 4, 5 and 6 June, with a period ending 05/06, two cost 90 and the last finds nothing,
// so 180 and incomplete. Among blocks that fit the longest wins, 200 for three nights. For the row
// 28/02-29/02, the nights from 27/02 to 01/03 give 90 + 999 + 999 + 90 = 2178 in 2024, and 90 +
// 999 + 90 = 1179 in 2025, which has one night fewer.
const Caso kCasi[] = {
    {"LaNotteDel29FebbraioDiUnAnnoComuneE28", {"01/02|29/02|1|100"}, giorno(28, 2, 2025), giorno(1, 3, 2025), 100, true},
    {"IlPeriodoDal29FebbraioIniziaIl28", {"29/02|31/03|1|70"}, giorno(28, 2, 2025), giorno(2, 3, 2025), 140, true},
    {"Il29FebbraioDiUnAnnoBisesto", {"01/02|29/02|1|100", "|N|1|1"}, giorno(29, 2, 2024), giorno(1, 3, 2024), 100, true},
    {"UnBloccoDiZeroNottiValeUna", {"||0|50"}, giorno(1, 3, 2025), giorno(4, 3, 2025), 150, true},
    {"UnBloccoCheSforaIlPeriodoCedeAlPiuCorto", {"01/06|05/06|3|200", "01/06|05/06|1|90"}, giorno(4, 6, 2025),
     giorno(7, 6, 2025), 180, false},
    {"DueBlocchiBuoniVinceIlPiuLungo", {"01/06|30/06|2|150", "01/06|30/06|3|200"}, giorno(1, 6, 2025),
     giorno(4, 6, 2025), 200, true},
    {"UnGiornoNulloONonAppaiatoNonValeMai", {"N|N|1|10", "01/06||1|20", "|30/06|1|30"}, giorno(1, 6, 2025),
     giorno(2, 6, 2025), 0, false},
    {"UnGiornoCheNonEsisteNonValeMai", {"31/04|30/05|1|10"}, giorno(1, 5, 2025), giorno(2, 5, 2025), 0, false},
    {"AlUgualeADalCopreUnAnnoIntero", {"15/03|15/03|1|40"}, giorno(10, 3, 2025), giorno(12, 3, 2025), 80, true},
    // "28/02"-"29/02" is two days of February, also where 29/02 reads as 28/02: never a year.
    {"FineFebbraioNonDiventaUnAnnoInLuglio", {"28/02|29/02|1|999", "||1|90"}, giorno(10, 7, 2025), giorno(12, 7, 2025), 180, true},
    {"FineFebbraioDiUnAnnoBisesto", {"28/02|29/02|1|999", "||1|90"}, giorno(27, 2, 2024), giorno(2, 3, 2024), 2178, true},
    {"FineFebbraioDiUnAnnoComune", {"28/02|29/02|1|999", "||1|90"}, giorno(27, 2, 2025), giorno(2, 3, 2025), 1179, true},
    {"Dal29FebbraioAl28CopreLAnno", {"29/02|28/02|1|50"}, giorno(10, 7, 2025), giorno(11, 7, 2025), 50, true},
};

class CalcoloPrezziCasi : public BookingsRulesTest
{
};

// Keeps NULL apart from an empty text, since they price differently: two empty days make a row
// without period, while a row with NULL days is never used.
db::Value giornoRiga(const QString &testo)
{
    return testo == QLatin1String("N") ? db::Value() : db::Value(testo);
}

TEST_F(CalcoloPrezziCasi, EdgesOfPeriodsBlocksAndDays)
{
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(c.nome);
        // All cases share one archive, so the rows of the previous case must go first or they
        // would price this one too.
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaListinoCamere"));
        for (const char *riga : c.righe) {
            // The split keeps empty parts, so "||0|50" still gives four fields with the two days
            // empty.
            const QStringList parti = QString::fromLatin1(riga).split(u'|');
            archivio.prezzo(QStringLiteral("L"), QStringLiteral("SGL"), giornoRiga(parti[0]), giornoRiga(parti[1]),
                            parti[2].toInt(), parti[3].toDouble());
        }
        const CalcoloPrezzi::Prezzo p =
            CalcoloPrezzi(archivio.stato, errori).CalcolaPrezzoSoggiornoCamera(QStringLiteral("SGL"), c.arrivo, c.partenza,
                                                                              QStringLiteral("L"));
        EXPECT_DOUBLE_EQ(p.importo, c.prezzo);
        EXPECT_EQ(p.completo, c.completo);
    }
}

TEST_F(CalcoloPrezziCasi, TheRateIsTheTypesFirstRowOrNothing)
{
    // Two rows of the same type carry different rates, 10 and 22; the one added first decides. A
    // type with no row in the list gives 0 rather than an error.
    archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("DBL"), QStringLiteral("01/06"), QStringLiteral("30/06"), 1, 80, 10);
    archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("DBL"), QString(), QString(), 1, 90, 22);
    const CalcoloPrezzi motore(archivio.stato, errori);
    EXPECT_DOUBLE_EQ(motore.TrovaIvaListinoCamera(QStringLiteral("DBL"), QStringLiteral("Estate")), 10.0);
    EXPECT_DOUBLE_EQ(motore.TrovaIvaListinoCamera(QStringLiteral("SGL"), QStringLiteral("Estate")), 0.0);
}

} // namespace

} // namespace vm::bookings::test
