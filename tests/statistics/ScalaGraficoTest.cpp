/*
 * Checks the scale of a chart's axis by the labels of its ticks, for ranges from zero, from below
 * zero and up to millions, with whole steps where the figures are counts.
 */
#include "statistics/ScalaGrafico.h"

#include <gtest/gtest.h>

namespace vm::statistics {
namespace {

struct CasoScala {
    double minimo, massimo;
    bool interi;
    QStringList etichette;
};

// Each tick once, with its own value, in round steps; whole steps for counts.
TEST(ScalaGrafico, EachTickStandsOnceWithItsOwnValue)
{
    // A highest figure that falls on a tick gets one more above it: 0 to 80 in steps of 20 ends at
    // 100, while 0 to 7 in steps of 2 ends at 8.
    const CasoScala casi[] = {
        {0, 1, true, {"0", "1", "2"}},
        {0, 0, true, {"0", "1"}},
        {0, 2, true, {"0", "1", "2", "3"}},
        {0, 3, true, {"0", "1", "2", "3", "4"}},
        {0, 7, true, {"0", "2", "4", "6", "8"}},
        {0, 80, true, {"0", "20", "40", "60", "80", "100"}},
        {0, 1234.75, false, {"0", "500", "1.000", "1.500"}},
        {0, 1.5, false, {"0,0", "0,5", "1,0", "1,5", "2,0"}},
        {0, 0.3, false, {"0,0", "0,1", "0,2", "0,3", "0,4"}},
        {-5, 10, true, {"-5", "0", "5", "10", "15"}},
        {0, 2500000, false, {"0", "1.000.000", "2.000.000", "3.000.000"}},
    };
    for (const CasoScala &c : casi) {
        const ScalaGrafico s = ScalaGrafico::per(c.minimo, c.massimo, c.interi);
        EXPECT_EQ(s.etichette(), c.etichette) << c.minimo << " .. " << c.massimo;
        EXPECT_LE(s.minimo, c.minimo);
        EXPECT_GT(s.massimo, c.massimo) << "room above the highest figure";
        // removeDuplicates returns how many labels it removed, so 0 means that all differ.
        EXPECT_EQ(s.etichette().removeDuplicates(), 0);
    }
}

} // namespace
} // namespace vm::statistics
