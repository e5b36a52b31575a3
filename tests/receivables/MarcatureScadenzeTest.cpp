/*
 * Checks the rules that turn a click or a typed amount on a row into a payment mark: its sign, its
 * limit, whether it settles the row, and when there is no mark at all. The functions take plain
 * numbers, so no archive is needed.
 */
#include "receivables/MarcatureScadenze.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm::receivables {

namespace {

TEST(MarcatureScadenze, APartialAmountTakesTheResidualsSignAndIsCutToIt)
{
    struct Caso {
        double residuo;
        double digitato;
        std::optional<double> marcato; // nothing: the row stays unmarked
        bool totale;
    };
    // Amounts count in cents: 0.004 is no amount, and 0.1 + 0.2 equals 0.3 although the doubles
    // differ, so it settles the row.
    const Caso casi[] = {
        {60.0, 25.5, 25.5, false},
        {60.0, 80.0, 60.0, true},    // above the residual: the residual, settled
        {60.0, 60.0, 60.0, true},
        {60.0, -25.0, 25.0, false},  // a minus on a positive residual goes
        {-50.0, 20.0, -20.0, false}, // typed without a minus on a debit
        {-50.0, -70.0, -50.0, true},
        {0.0, 15.0, 15.0, false},    // a residual of 0 bounds nothing
        {0.0, -15.0, -15.0, false},
        {60.0, 0.0, std::nullopt, false},
        {60.0, 0.004, std::nullopt, false},
        {0.1 + 0.2, 0.3, 0.3, true}, // equal as money
    };
    for (const Caso &c : casi) {
        const auto saldo = MarcatureScadenze::parziale(c.residuo, c.digitato);
        ASSERT_EQ(saldo.has_value(), c.marcato.has_value()) << c.residuo << " " << c.digitato;
        if (!saldo)
            continue;
        // Rounded to cents on both sides, so binary noise cannot fail a right amount.
        EXPECT_EQ(std::llround(saldo->importo * 100), std::llround(*c.marcato * 100)) << c.residuo << " " << c.digitato;
        EXPECT_EQ(saldo->totale, c.totale) << c.residuo << " " << c.digitato;
        EXPECT_EQ(MarcatureScadenze::stato(*saldo), c.totale ? QStringLiteral("Saldato") : QStringLiteral("Parziale"));
    }
}

TEST(MarcatureScadenze, ATotalClickMarksTheWholeResidualOrNothing)
{
    const auto saldo = MarcatureScadenze::totale(-42.5);
    ASSERT_TRUE(saldo);
    EXPECT_EQ(saldo->importo, -42.5);
    EXPECT_TRUE(saldo->totale);
    // Under one cent there is nothing to settle, so 0.001 gives no mark, as 0 does.
    EXPECT_FALSE(MarcatureScadenze::totale(0.0));
    EXPECT_FALSE(MarcatureScadenze::totale(0.001));
}

TEST(MarcatureScadenze, OnlyRowsWithAnAmountDueWarnBeforeDeletion)
{
    EXPECT_TRUE(MarcatureScadenze::avvisoCancellazione(100.0));
    EXPECT_TRUE(MarcatureScadenze::avvisoCancellazione(-50.0));
    EXPECT_FALSE(MarcatureScadenze::avvisoCancellazione(0.0));
}

} // namespace

} // namespace vm::receivables
