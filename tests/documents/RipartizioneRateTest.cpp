/*
 * Checks how a total is divided into instalments and how a commission is shared among them, with a
 * table of named cases run through one parameterised test. Each case is passed to Ripartisci, the
 * returned amounts are turned into whole cents, and both the single values and their sums are
 * compared. Counting in integer cents keeps the comparison exact, where sums of doubles could
 * differ in their last bits.
 */
#include "documents/Arrotondamenti.h"
#include "documents/RipartizioneRate.h"
#include "documents/TerminePagamento.h"

#include <gtest/gtest.h>

#include <vector>

using vm::documents::InCentesimi;
using vm::documents::RipartizioneRate;
using vm::documents::TerminePagamento;

namespace {

struct CasoRipartizione {
    const char *nome;
    double totale, imponibile, provvigione;
    int rate;
    QString ripartizione;
    std::vector<std::int64_t> importi;     // cents, instalment by instalment
    std::vector<std::int64_t> provvigioni; // cents
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const CasoRipartizione &c, std::ostream *os)
{
    *os << c.nome;
}

class Splits : public ::testing::TestWithParam<CasoRipartizione>
{
};

TEST_P(Splits, AmountsAndCommissionsInCents)
{
    const CasoRipartizione &c = GetParam();
    const auto rate = RipartizioneRate::Ripartisci(c.totale, c.imponibile, c.provvigione, c.rate, c.ripartizione);
    std::vector<std::int64_t> importi, provvigioni;
    std::int64_t somma = 0, sommaProvvigioni = 0;
    for (const auto &r : rate) {
        importi.push_back(InCentesimi(r.importo));
        provvigioni.push_back(InCentesimi(r.provvigione));
        somma += importi.back();
        sommaProvvigioni += provvigioni.back();
    }
    EXPECT_EQ(importi, c.importi);
    EXPECT_EQ(provvigioni, c.provvigioni);
    // An empty result has no sum to compare: a count of 0 or -2 gives no instalments although the
    // total is 1220.
    if (!rate.empty()) {
        EXPECT_EQ(somma, InCentesimi(c.totale)) << "the instalments add up to the total";
        // A zero total gives no proportion to share by, so a commission of 100 comes back as 0 and
        // 0 and cannot add up to itself.
        if (c.totale != 0) {
            EXPECT_EQ(sommaProvvigioni, InCentesimi(c.provvigione)) << "the commissions add up to the commission";
        }
    }
}

const QString tutte = TerminePagamento::IvaSuTutteLeRate();
const QString primaSoloIva = TerminePagamento::PrimaRataSoloIva();
const QString ivaSullaPrima = TerminePagamento::IvaTuttaSullaPrimaRata();

// The last instalment takes what rounding leaves. 0.25 in two is 12.5 cents, rounded to the even
// 12, and the last gets 13. With the VAT alone on the first, 1220 - 1000 = 220 comes first and
// 1000 is halved; the commission follows the amounts, 100 * 220 / 1220 = 18.03, then 40.98, then
// the remaining 40.99.
INSTANTIATE_TEST_SUITE_P(
    Terms, Splits,
    ::testing::Values(
        CasoRipartizione{"VatOnEveryInstalment", 1220, 1000, 0, 3, tutte, {40667, 40667, 40666}, {0, 0, 0}},
        CasoRipartizione{"VatAloneOnTheFirst", 1220, 1000, 0, 3, primaSoloIva, {22000, 50000, 50000}, {0, 0, 0}},
        CasoRipartizione{"AllTheVatOnTheFirst", 1220, 1000, 0, 3, ivaSullaPrima, {55333, 33333, 33334}, {0, 0, 0}},
        CasoRipartizione{"HalfACentGoesToTheEvenCent", 0.25, 0.25, 0, 2, tutte, {12, 13}, {0, 0}},
        CasoRipartizione{"CommissionFollowsTheInstalments", 1220, 1000, 100, 3, tutte, {40667, 40667, 40666}, {3333, 3333, 3334}},
        CasoRipartizione{"CommissionOfTheVatAloneInstalment", 1220, 1000, 100, 3, primaSoloIva, {22000, 50000, 50000},
             {1803, 4098, 4099}},
        CasoRipartizione{"OneInstalmentCarriesEverything", 1220, 1000, 100, 1, primaSoloIva, {122000}, {10000}},
        CasoRipartizione{"NoInstalments", 1220, 1000, 100, 0, tutte, {}, {}},
        CasoRipartizione{"ANegativeCountGivesNoInstalments", 1220, 1000, 0, -2, tutte, {}, {}},
        CasoRipartizione{"ADebtSplitsIntoNegativeInstalments", -1220, -1220, 0, 3, tutte, {-40667, -40667, -40666}, {0, 0, 0}},
        CasoRipartizione{"AZeroTotalGivesNoCommission", 0, 0, 100, 2, tutte, {0, 0}, {0, 0}},
        CasoRipartizione{"AnUnknownModeSplitsTheWholeTotal", 1220, 1000, 0, 3, QStringLiteral("iva su tutte le rate"),
             {40667, 40667, 40666}, {0, 0, 0}},
        CasoRipartizione{"AnEmptyModeSplitsTheWholeTotal", 100, 80, 0, 4, QString(), {2500, 2500, 2500, 2500}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<CasoRipartizione> &caso) { return std::string(caso.param.nome); });

} // namespace
