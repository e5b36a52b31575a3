/*
 * Checks the due date computed for each instalment of a payment term: months and days before the
 * first, months and days between the others, and the rule for where counting starts. A table of
 * cases drives one parameterised test that compares dates as text. Separate tests cover dates past
 * the calendar, which must raise ErroreEsecuzione, and the time of day of the base date.
 */
#include "documents/ScadenzaRata.h"
#include "documents/TerminePagamento.h"

#include "shared/ErroreEsecuzione.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

#include <vector>

using vm::documents::CalcolaDataScadenzaRata;
using vm::documents::TerminePagamento;
using vm::documents::test::giorno;

namespace {

struct CasoScadenza {
    const char *nome;
    const char *base;
    // Months come before days here, while CalcolaDataScadenzaRata takes the days first and the
    // months last; these four are plain ints, so the compiler would not notice a swap.
    int mesiDaPrima, giorniDaPrima, mesiTra, giorniTra;
    QString decorrenza;
    std::vector<const char *> scadenze; // instalments 1, 2, ...
};

void PrintTo(const CasoScadenza &c, std::ostream *os)
{
    *os << c.nome;
}

class DueDates : public ::testing::TestWithParam<CasoScadenza>
{
};

TEST_P(DueDates, EachInstalmentFallsDueAsTheTermSays)
{
    const CasoScadenza &c = GetParam();
    // The length of the expected list is also the number of instalments passed to the function,
    // and k counts from 1.
    for (int k = 1; k <= int(c.scadenze.size()); ++k) {
        const vm::DateTime d = CalcolaDataScadenzaRata(giorno(c.base), k, int(c.scadenze.size()), c.giorniDaPrima,
                                                       c.giorniTra, c.mesiTra, c.mesiDaPrima, c.decorrenza);
        EXPECT_EQ(d.toDateText(), QString::fromLatin1(c.scadenze[k - 1])) << "instalment " << k;
    }
}

const QString dataFattura = TerminePagamento::DataFattura();
const QString fineMese = TerminePagamento::FineMeseDataFattura();

// 31/01 plus a month is cut to 28/02, and 10 days more give 10/03; the second instalment is a
// month later, 10/04, plus the 3 days cut, so 13/04. The move to the end of the month comes last
// and does not feed the next instalment: 20/11 plus 60 days is 19/01, shown as 31/01, and 30 days
// from 19/01 is 18/02, shown as 28/02.
INSTANTIATE_TEST_SUITE_P(
    Terms, DueDates,
    ::testing::Values(
        CasoScadenza{"OneMonthAtATimeFromTheEndOfJanuary", "31/01/2025", 1, 0, 1, 0, dataFattura,
             {"28/02/2025", "31/03/2025", "30/04/2025"}},
        CasoScadenza{"OneMonthAtATimeInALeapYear", "31/01/2024", 1, 0, 1, 0, dataFattura,
             {"29/02/2024", "31/03/2024", "30/04/2024"}},
        CasoScadenza{"TheTwentyNinthOfFebruaryWithNoMonthsAndNoDays", "29/02/2024", 0, 0, 0, 0, dataFattura, {"29/02/2024"}},
        CasoScadenza{"ThirtyDaysToTheFirstAndThirtyBetween", "10/01/2025", 0, 30, 0, 30, dataFattura,
             {"09/02/2025", "11/03/2025", "10/04/2025"}},
        CasoScadenza{"ThirtyDaysAtTheEndOfTheMonth", "10/01/2025", 0, 30, 0, 30, fineMese,
             {"28/02/2025", "31/03/2025", "30/04/2025"}},
        CasoScadenza{"ThirtyDaysIntoALeapFebruary", "30/01/2024", 0, 30, 0, 30, dataFattura, {"29/02/2024", "30/03/2024"}},
        CasoScadenza{"TheDaysCutComeBackInTheLaterMonths", "31/01/2025", 1, 10, 1, 0, dataFattura, {"10/03/2025", "13/04/2025"}},
        CasoScadenza{"NothingBetweenInstalments", "15/05/2025", 2, 5, 0, 0, dataFattura, {"20/07/2025", "20/07/2025", "20/07/2025"}},
        CasoScadenza{"MonthsCarryIntoTheNextYear", "15/11/2029", 3, 0, 0, 0, dataFattura, {"15/02/2030"}},
        CasoScadenza{"NegativeMonthsGoBackAYear", "15/01/2025", -1, 0, -12, 0, dataFattura, {"15/12/2024", "15/12/2023"}},
        CasoScadenza{"EndOfMonthOfTheBaseDate", "03/02/2025", 0, 0, 1, 0, fineMese, {"28/02/2025", "31/03/2025"}},
        CasoScadenza{"OnlyTheExactStartRuleMovesToTheEndOfTheMonth", "10/01/2025", 0, 0, 0, 0, QStringLiteral("fine mese data fattura"),
             {"10/01/2025"}},
        CasoScadenza{"SixtyDaysEndOfMonthAcrossTheYear", "20/11/2025", 0, 60, 0, 30, fineMese, {"31/01/2026", "28/02/2026"}}),
    [](const ::testing::TestParamInfo<CasoScadenza> &caso) { return std::string(caso.param.nome); });

TEST(DueDate, ADateBeyondTheCalendarIsAFailureOfTheCaller)
{
    // A try block rather than EXPECT_THROW, because the error number has to be read from the
    // exception too.
    try {
        CalcolaDataScadenzaRata(giorno("31/12/9999"), 1, 1, 1, 0, 0, 0, QStringLiteral("Data fattura"));
        FAIL() << "no failure";
    } catch (const vm::shared::ErroreEsecuzione &e) {
        EXPECT_EQ(e.numero(), vm::shared::ErroreEsecuzione::ChiamataNonValida);
    }
    // The third instalment lies two gaps after the first, and two gaps of 2000000000 months no
    // longer fit a 32-bit int.
    EXPECT_THROW(CalcolaDataScadenzaRata(giorno("15/01/2025"), 3, 3, 0, 0, 2000000000, 0, QString()),
                 vm::shared::ErroreEsecuzione);
}

TEST(DueDate, TheTimeOfDayOfTheBaseDateIsDropped)
{
    const vm::DateTime base = vm::DateTime::fromDateTime(2025, 3, 31, 18, 30);
    const vm::DateTime d = CalcolaDataScadenzaRata(base, 1, 1, 0, 0, 0, 1, QString());
    // Compares whole DateTime values, since a date text would not show a leftover 18:30. One month
    // after 31/03 is also cut to 30/04.
    EXPECT_EQ(d, vm::DateTime::fromDate(2025, 4, 30));
}

} // namespace
