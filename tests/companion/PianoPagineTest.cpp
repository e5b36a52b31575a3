/*
 * Checks how PianoPagine splits records into pages when the body may grow into places that the
 * header and footer leave free. Every test starts from the sample plan, changes a section or a
 * flag where needed, and asks for rows per kind of page, the page total, or a page's body and
 * offsets.
 */
#include "companion/PianoDiEsempio.h"
#include "companion/PianoPagine.h"

#include <gtest/gtest.h>

using vm::companion::PianoPagine;

namespace {

using vm::companion::test::pianoDiEsempio;

TEST(PianoPagine, RowsOfTheFourKindsOfPage)
{
    // In rows of 5 mm: the plain body gives 200 / 5 = 40, the first page adds the footer's 40 mm
    // for 48, a middle page adds both for 58, and the last adds the header's 50 mm for 50.
    const PianoPagine piano(pianoDiEsempio());
    EXPECT_EQ(piano.righe().standard, 40);
    EXPECT_EQ(piano.righe().prima, 48);
    EXPECT_EQ(piano.righe().pagina, 58);
    EXPECT_EQ(piano.righe().ultima, 50);

    // A header and a footer on every page free nothing.
    PianoPagine::Sezioni ogniPagina = pianoDiEsempio();
    // These flags outweigh corpoInizioPagina and corpoFinePagina, which are still true in the
    // sample.
    ogniPagina.intestazioneOgniPagina = true;
    ogniPagina.piePaginaOgniPagina = true;
    const PianoPagine fisso(ogniPagina);
    EXPECT_EQ(fisso.righe().prima, 40);
    EXPECT_EQ(fisso.righe().pagina, 40);
    EXPECT_EQ(fisso.righe().ultima, 40);
}

struct CasoPagine {
    std::int64_t record;
    std::int32_t pagine;
};

class TotalePagine : public ::testing::TestWithParam<CasoPagine>
{
};

// The limits are 40 for one page, 48 + 50 = 98 for two, and 58 more for each further page: 156,
// then 214. The cases sit on both sides of each limit, and no records still make one page.
TEST_P(TotalePagine, TheLeastPagesThatHoldTheRecords)
{
    EXPECT_EQ(PianoPagine(pianoDiEsempio()).totalePagine(GetParam().record), GetParam().pagine);
}

INSTANTIATE_TEST_SUITE_P(Record, TotalePagine,
                         ::testing::Values(CasoPagine{0, 1}, CasoPagine{40, 1}, CasoPagine{41, 2}, CasoPagine{98, 2},
                                           CasoPagine{99, 3}, CasoPagine{156, 3}, CasoPagine{157, 4}, CasoPagine{214, 4},
                                           CasoPagine{215, 5}),
                         [](const auto &caso) { return std::to_string(caso.param.record) + "record"; });

TEST(PianoPagine, AMiddlePageMovesItsBodyIntoTheEmptyHeader)
{
    const PianoPagine piano(pianoDiEsempio());
    EXPECT_EQ(piano.corpo(1, 3).righe, 48);
    EXPECT_EQ(piano.corpo(1, 3).scostamento, 0);
    const PianoPagine::Corpo seconda = piano.corpo(2, 3);
    EXPECT_EQ(seconda.righe, 58);
    // Counted in rows: the header's 50 mm hold 10 rows of 5 mm.
    EXPECT_EQ(seconda.scostamento, 10);
    EXPECT_DOUBLE_EQ(piano.scostamentoRiga(0, seconda), 0);
    // The last of the 58 rows starts at 57 × 5 = 285 and ends at 290, the height of the three
    // sections together.
    EXPECT_DOUBLE_EQ(piano.scostamentoRiga(57, seconda), 285);
    EXPECT_EQ(piano.corpo(3, 3).righe, 50);
    // A single page carries both header and footer, so nothing is freed.
    EXPECT_EQ(piano.corpo(1, 1).righe, 40);
    EXPECT_DOUBLE_EQ(piano.scostamentoPiePagina(), 250);
    EXPECT_EQ(piano.corpo(2, 2).righe, 50);

    PianoPagine::Sezioni fermo = pianoDiEsempio();
    // Without leave to start at the top, the last page falls back to 40 rows and no shift.
    fermo.corpoInizioPagina = false;
    EXPECT_EQ(PianoPagine(fermo).corpo(2, 2).scostamento, 0);
    EXPECT_EQ(PianoPagine(fermo).corpo(2, 2).righe, 40);
}

TEST(PianoPagine, ABodyThatHoldsNoRowMakesOnePage)
{
    PianoPagine::Sezioni senzaRighe = pianoDiEsempio();
    // A row height of zero must give zero rows instead of a division by zero.
    senzaRighe.riga = 0;
    EXPECT_EQ(PianoPagine(senzaRighe).righe().pagina, 0);
    EXPECT_EQ(PianoPagine(senzaRighe).totalePagine(500), 1);
    PianoPagine::Sezioni bassa = pianoDiEsempio();
    // Taller than the 290 mm of the roomiest page, so no row ever fits and the total stays at one
    // for any number of records.
    bassa.riga = 400;
    EXPECT_EQ(PianoPagine(bassa).totalePagine(500), 1);
}

} // namespace
