#include "shared/NumeroDigitato.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vm::shared;

namespace {

struct CasoDigitato {
    const char *testo;
    std::optional<double> valore;
};

TEST(LeggiNumeroDigitato, ReadsItalianNumbersAndRefusesEveryOtherText)
{
    const CasoDigitato casi[] = {
        {"", 0.0},
        {"  ", 0.0},
        {"7", 7.0},
        {"1234,50", 1234.5},
        {"1.234,50", 1234.5},
        {"1.234.567,891", 1234567.891},
        {"1.234", 1234.0},
        {" -12,5 ", -12.5},
        {",5", 0.5},
        {"-,5", -0.5},
        {"12,", 12.0},
        {"1,5E-07", 1.5e-7},
        {"2E+20", 2e20},
        // The "." key made a comma of the thousands dot: no longer an amount, never 1,23.
        {"1,234,50", std::nullopt},
        {"12.5", std::nullopt},
        {"1.23.456", std::nullopt},
        {"1234.567,5", std::nullopt},
        {".5", std::nullopt},
        {"1.", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"12 kg", std::nullopt},
        {"€ 12,50", std::nullopt},
        {"abc", std::nullopt},
        {"E5", std::nullopt},
        {"1,5E", std::nullopt},
        {"1,5E-", std::nullopt},
        {"1.2345", std::nullopt},
        {"1.234.56", std::nullopt},
        {"+5", std::nullopt},
        {"1E400", std::nullopt},
        {"5-", std::nullopt},
        {"1,5,", std::nullopt},
        {"1.234,5E2", 123450.0},
        {"-0", 0.0},
    };
    for (const CasoDigitato &c : casi) {
        const std::optional<double> letto = LeggiNumeroDigitato(QString::fromUtf8(c.testo));
        EXPECT_EQ(letto.has_value(), c.valore.has_value()) << c.testo;
        if (letto && c.valore) {
            EXPECT_DOUBLE_EQ(*letto, *c.valore) << c.testo;
        }
        EXPECT_EQ(NumeroDigitatoCorretto(QString::fromUtf8(c.testo)), c.valore.has_value()) << c.testo;
    }
    EXPECT_EQ(MessaggioNumeroErrato(QStringLiteral("Prezzo"), QStringLiteral("1,234,50 ")),
              QStringLiteral("Attenzione, «1,234,50» nel campo Prezzo non è un numero corretto: scrivere ad esempio 1234,50 "
                             "oppure 1.234,50."));
}

} // namespace
