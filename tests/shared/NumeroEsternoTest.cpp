/*
 * Checks the reader of numbers that come from outside the program: each text is read under a rule
 * and must give the expected number or nothing.
 */
#include "shared/NumeroEsterno.h"

#include <gtest/gtest.h>


using namespace vm::shared;

namespace {

TEST(LeggiNumeroEsterno, TakesAPlainItalianNumberWithinItsRuleAndNothingElse)
{
    // The default rule sets no lower bound at 0: "-5" passes here and is refused as an external
    // amount.
    const RegolaNumero qualsiasi;
    // Unlike typed text, a blank is no 0 here but gives no value.
    const struct {
        const char *testo;
        RegolaNumero regola;
        std::optional<double> atteso;
    } casi[] = {
        {"12,50", RegolaImportoEsterno(), 12.5},
        {" 1.234,50 ", RegolaImportoEsterno(), 1234.5},
        {"0", RegolaImportoEsterno(), 0},
        {"2147483648", RegolaImportoEsterno(), 2147483648.0},
        {"-5", qualsiasi, -5},
        {"-5", RegolaImportoEsterno(), std::nullopt}, // below the field's 0
        {"-0,01", RegolaImportoEsterno(), std::nullopt},
        {"1e5", RegolaImportoEsterno(), std::nullopt}, // no exponent, whatever the rule
        {"1E5", qualsiasi, std::nullopt},
        {"1,5E-07", qualsiasi, std::nullopt},
        {"12.50", RegolaImportoEsterno(), std::nullopt},
        {"abc", qualsiasi, std::nullopt},
        {"", qualsiasi, std::nullopt}, // a blank field is the caller's to read
        {"   ", RegolaImportoEsterno(), std::nullopt},
        {"3", RegolaNumero::numeroIntero(0, 99999), 3},
        {"3,5", RegolaNumero::numeroIntero(0, 99999), std::nullopt},
    };
    // Whole optionals are compared, so a refusal and a read 0 stay distinct.
    for (const auto &c : casi)
        EXPECT_EQ(LeggiNumeroEsterno(QString::fromLatin1(c.testo), c.regola), c.atteso) << c.testo;
}

} // namespace
