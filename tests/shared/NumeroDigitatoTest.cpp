/*
 * Runs tables of texts through the readers of Italian numbers and compares both the value and the
 * acceptance. The first test covers the reader of typed text, its yes/no check, the reader of
 * texts the program wrote, which also takes exponents, and the general refusal message. The second
 * adds the rule of a field, which can refuse a well-formed number, and compares the exact message
 * shown.
 */
#include "shared/NumeroDigitato.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vm::shared;

namespace {

// An empty valore means the text is refused, which is not the same as 0.0, the value of a blank
// text.
struct CasoDigitato {
    const char *testo;
    std::optional<double> valore;
};

TEST(LeggiNumeroDigitato, ReadsItalianNumbersAndRefusesEveryOtherText)
{
    // Blanks around the text are ignored and a minus may only lead. The comma starts the decimals,
    // and a digit on one side of it is enough: ",5" and "12," pass, "," does not. Dots only group
    // thousands, so exactly three digits follow each and at most three precede the first: "1.234"
    // is 1234, while "1.2345" and "1234.567,5" are refused.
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
        // An exponent is no number typed, as in the files read from outside: never 10 for "1e1".
        {"1e1", std::nullopt},
        {"1,5E-07", std::nullopt},
        {"2E+20", std::nullopt},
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
        {"1.234,5E2", std::nullopt},
        {"-0", 0.0},
    };
    for (const CasoDigitato &c : casi) {
        // Read as UTF-8 because one text holds the euro sign.
        const std::optional<double> letto = LeggiNumeroDigitato(QString::fromUtf8(c.testo));
        EXPECT_EQ(letto.has_value(), c.valore.has_value()) << c.testo;
        // A failed EXPECT does not end the loop, so both optionals are tested before they are
        // read.
        if (letto && c.valore) {
            EXPECT_DOUBLE_EQ(*letto, *c.valore) << c.testo;
        }
        // The check must agree with the reader on each text, or a form could accept what is then
        // refused on reading.
        EXPECT_EQ(NumeroDigitatoCorretto(QString::fromUtf8(c.testo)), c.valore.has_value()) << c.testo;
    }
    // The program's own texts of tiny and huge numbers, in a column of text, read back as the numbers.
    for (const auto &[testo, valore] : {std::pair{"1,5E-07", 1.5e-7}, std::pair{"2E+20", 2e20}, std::pair{"1.234,5E2", 123450.0},
                                        std::pair{"1.234,50", 1234.5}}) {
        // Here the exponent counts: "1.234,5E2" is 1234,5 times 100, so 123450.
        const std::optional<double> scritto = LeggiNumeroScritto(QString::fromUtf8(testo));
        ASSERT_TRUE(scritto.has_value()) << testo;
        EXPECT_DOUBLE_EQ(*scritto, valore) << testo;
    }
    // An exponent still needs digits before and after the E, and a dot followed by one digit is
    // still no grouping.
    for (const char *testo : {"12.5", "1,5E", "E5", "abc"})
        EXPECT_FALSE(LeggiNumeroScritto(QString::fromUtf8(testo)).has_value()) << testo;
    // The message quotes the text without its trailing blank.
    EXPECT_EQ(MessaggioNumeroErrato(QStringLiteral("Prezzo"), QStringLiteral("1,234,50 ")),
              QStringLiteral("Attenzione, «1,234,50» nel campo Prezzo non è un numero corretto: scrivere ad esempio 1234,50."));
}

} // namespace

namespace {

// An accepted text has a null messaggio, compared as an empty string. A refusal may hold %1 where
// the typed text goes.
struct CasoCampo {
    const char *testo;
    RegolaNumero regola;
    std::optional<double> valore;
    const char *messaggio; // the refusal, when there is one
};

TEST(LeggiNumeroCampo, TakesTheNumberTheFieldHoldsAndRefusesAnyOtherNamingTheField)
{
    // An amount may be negative, and blank counts as 0. A rate runs from 0 to 100, both ends
    // included. A quantity must be above zero, and its argument asks for a whole number.
    const RegolaNumero importo = RegolaNumero::importo();
    const RegolaNumero aliquota = RegolaNumero::aliquota();
    const RegolaNumero quantitaIntera = RegolaNumero::quantita(true);
    const RegolaNumero quantita = RegolaNumero::quantita(false);
    const RegolaNumero numero = RegolaNumero::numeroIntero(1, kMassimoLong);
    const char *intero = "Attenzione, «%1» nel campo X non è ammesso: scrivere un numero intero da 1 a 2.147.483.647.";
    // Refusals come in two wordings. A text that is no number is "non è un numero corretto", and a
    // number outside the rule is "non è ammesso": for a whole quantity "1.5" gets the first and
    // "1,5" the second. A blank quantity has its own message. 4294967297 is 2^32 + 1, which would
    // become 1 if cut to 32 bits before the range check, so it must be refused as too large.
    const CasoCampo casi[] = {
        {"1.234,50", importo, 1234.5, nullptr},
        {"-1", importo, -1.0, nullptr},
        {"", importo, 0.0, nullptr},
        {"1e5", importo, std::nullopt, "Attenzione, «1e5» nel campo X non è un numero corretto: scrivere ad esempio 1234,50."},
        // The example is one every amount box takes by keys, also where a typed "." becomes ",".
        {"abc", importo, std::nullopt, "Attenzione, «abc» nel campo X non è un numero corretto: scrivere ad esempio 1234,50."},
        {"10,5", aliquota, 10.5, nullptr},
        {"0", aliquota, 0.0, nullptr},
        {"100", aliquota, 100.0, nullptr},
        // A rate is never above 100, and its refusal proposes no amount it would refuse.
        {"-1", aliquota, std::nullopt, "Attenzione, «-1» nel campo X non è ammesso: scrivere un numero da 0 a 100."},
        {"100,01", aliquota, std::nullopt, "Attenzione, «100,01» nel campo X non è ammesso: scrivere un numero da 0 a 100."},
        {"100000", aliquota, std::nullopt, "Attenzione, «100000» nel campo X non è ammesso: scrivere un numero da 0 a 100."},
        {"2147483648", aliquota, std::nullopt, "Attenzione, «2147483648» nel campo X non è ammesso: scrivere un numero da 0 a 100."},
        {"1e5", aliquota, std::nullopt, "Attenzione, «1e5» nel campo X non è un numero corretto: scrivere un numero da 0 a 100."},
        {"10.5", aliquota, std::nullopt, "Attenzione, «10.5» nel campo X non è un numero corretto: scrivere un numero da 0 a 100."},
        {"5", quantitaIntera, 5.0, nullptr},
        {"1.5", quantitaIntera, std::nullopt, "Attenzione, «1.5» nel campo X non è un numero corretto: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647."},
        {"1,5", quantitaIntera, std::nullopt, "Attenzione, «1,5» nel campo X non è ammesso: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647."},
        {"5-", quantitaIntera, std::nullopt, "Attenzione, «5-» nel campo X non è un numero corretto: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647."},
        {"0", quantitaIntera, std::nullopt, "Attenzione, «0» nel campo X non è ammesso: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647."},
        {"", quantitaIntera, std::nullopt, "Attenzione, il campo X è vuoto: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647."},
        {"2,5", quantita, 2.5, nullptr},
        {"-0,5", quantita, std::nullopt, "Attenzione, «-0,5» nel campo X non è ammesso: scrivere un numero maggiore di zero."},
        {"2147483647", numero, 2147483647.0, nullptr},
        {"1e5", numero, std::nullopt, "Attenzione, «1e5» nel campo X non è un numero corretto: scrivere un numero intero da 1 a 2.147.483.647."},
        {"2147483648", numero, std::nullopt, intero},
        {"4294967297", numero, std::nullopt, intero},
        {"99999999999", numero, std::nullopt, intero},
        {"0", numero, std::nullopt, intero},
        {"-1", numero, std::nullopt, intero},
        {"1,5", numero, std::nullopt, intero},
        {"1.234,50", numero, std::nullopt, intero},
        {"1e-5", numero, std::nullopt, "Attenzione, «1e-5» nel campo X non è un numero corretto: scrivere un numero intero da 1 a 2.147.483.647."},
        {"12", RegolaNumero::numeroIntero(1, 9.5), std::nullopt, "Attenzione, «12» nel campo X non è ammesso: scrivere un numero intero da 1 a 9,50."},
        {"0,00001", RegolaNumero::misura(), 0.00001, nullptr},
        // A size is no rate: it goes beyond 100.
        {"1.234,5", RegolaNumero::misura(), 1234.5, nullptr},
        {"1,234,50", RegolaNumero::misura(), std::nullopt, "Attenzione, «1,234,50» nel campo X non è un numero corretto: scrivere ad esempio 1234,50."},
    };
    for (const CasoCampo &c : casi) {
        const QString testo = QString::fromUtf8(c.testo);
        // The result carries either a value or a message, and its conversion to bool must say the
        // same as the presence of the value.
        const NumeroLetto letto = LeggiNumeroCampo(testo, QStringLiteral("X"), c.regola);
        EXPECT_EQ(letto.valore.has_value(), c.valore.has_value()) << c.testo;
        EXPECT_EQ(bool(letto), c.valore.has_value()) << c.testo;
        if (letto.valore && c.valore) {
            EXPECT_DOUBLE_EQ(*letto.valore, *c.valore) << c.testo;
        }
        // replace() leaves a message without %1 as it is, so complete texts and the shared
        // template take the same path. An accepted text must leave no message.
        EXPECT_EQ(letto.messaggio, c.messaggio ? QString::fromUtf8(c.messaggio).replace(QStringLiteral("%1"), testo) : QString())
            << c.testo;
    }
}

} // namespace
