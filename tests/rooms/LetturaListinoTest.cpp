// How the price rows' typed values are read: period days, VAT rates, whole numbers.
#include "rooms/AliquotaListino.h"
#include "rooms/LetturaCampi.h"
#include "rooms/ListinoCamere.h"
#include "rooms/PeriodoListino.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vm::rooms;

namespace {

TEST(PeriodoListinoTest, ADayOfThePeriodIsDayAndMonthOfAnyYear)
{
    const struct {
        const char *testo;
        int anno;
        const char *giorno; // "" when it is no day
    } casi[] = {
        {"1/6", 2025, "01/06/2025"},
        {"01/06", 2025, "01/06/2025"},
        {" 30/9 ", 2025, "30/09/2025"},
        {"31/12", 2026, "31/12/2026"},
        // 29/02 stands in every list; in a common year it is the last day of February.
        {"29/02", 2024, "29/02/2024"},
        {"29/02", 2025, "28/02/2025"},
        {"29/2", 2100, "28/02/2100"},
        {"31/04", 2025, ""},
        {"30/02", 2024, ""},
        {"0/5", 2025, ""},
        {"5/13", 2025, ""},
        {"5/0", 2025, ""},
        {"", 2025, ""},
        {"1-6", 2025, ""},
        {"01/06/2025", 2025, ""},
        {"1/6/", 2025, ""},
        {"a/6", 2025, ""},
        {"001/06", 2025, ""},
        {"1 /6", 2025, ""},
        {"1/ 6", 2025, ""},
        {"12/123", 2025, ""},
    };
    for (const auto &c : casi) {
        const auto giorno = PeriodoListino::giorno(QString::fromUtf8(c.testo), c.anno);
        const QString atteso = QString::fromUtf8(c.giorno);
        EXPECT_EQ(giorno ? giorno->toDateText() : QString(), atteso) << c.testo << " " << c.anno;
        EXPECT_EQ(PeriodoListino::valido(QString::fromUtf8(c.testo)), !atteso.isEmpty()) << c.testo;
    }
}

TEST(AliquotaListinoTest, APointIsTheDecimalCommaAndTheRateLiesAbove0UpTo100)
{
    const struct {
        const char *testo;
        double aliquota;
        bool ammessa;
    } casi[] = {
        {"10.5", 10.5, true}, {"10,5", 10.5, true}, {"22", 22, true},     {"4 %", 4, true},
        {"100", 100, true},   {"100.5", 100.5, false}, {"0", 0, false},  {"", 0, false},
        {"-5", -5, false},    {"abc", 0, false},    {"150", 150, false},
    };
    for (const auto &c : casi) {
        const double letta = AliquotaListino::leggi(QString::fromUtf8(c.testo));
        EXPECT_DOUBLE_EQ(letta, c.aliquota) << c.testo;
        EXPECT_EQ(AliquotaListino::ammessa(letta), c.ammessa) << c.testo;
    }
}

TEST(LetturaCampiTest, WholeNumbersAndBlockLengths)
{
    // The leading number of a key box; the nights of a block read as typed: 1 for none, nothing
    // (refused) for a text that is no whole number of a Long, never another number of nights.
    const struct {
        const char *testo;
        int intero;
        std::optional<std::int32_t> giorni;
    } casi[] = {
        {"7", 7, 7},        {"2.6", 3, std::nullopt},   {"3 camere", 3, std::nullopt}, {" 4", 4, 4}, {"", 0, 1},
        {"0", 0, 1},        {"abc", 0, std::nullopt},   {"0.4", 0, std::nullopt},      {"-3", -3, std::nullopt},
        {"99999999999", 2147483647, std::nullopt},      {"1.000", 1, 1000},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(LetturaCampi::intero(QString::fromUtf8(c.testo)), c.intero) << c.testo;
        EXPECT_EQ(ListinoCamere::giorni(QString::fromUtf8(c.testo)), c.giorni) << c.testo;
    }
    EXPECT_DOUBLE_EQ(LetturaCampi::importo(QStringLiteral("1.250,50")), 1250.5);
    EXPECT_DOUBLE_EQ(LetturaCampi::importo(QString(400, u'9')), 0); // no number holds it
}

} // namespace
