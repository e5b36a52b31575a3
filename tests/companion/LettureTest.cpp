/*
 * Checks the small reading and formatting functions the companion program shares: numbers out of
 * loose text, values out of ini files, text replacement, file names, and numbers shown with a
 * decimal comma. The functions are called directly, with no common fixture; only the ini test
 * needs a temporary folder. Many cases fix results that a stricter parser would not give, so they
 * are rules to keep.
 */
#include "companion/Letture.h"

#include "shared/ErroreEsecuzione.h"

#include "core/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::companion;

namespace {

// One text and the number it must be read as.
struct CasoNumero {
    const char *testo;
    double atteso;
};

class TestoInNumeroTest : public ::testing::TestWithParam<CasoNumero>
{
};

// All other characters are dropped, dots included, so "12.5" gives 125 and "1E+15" gives 115.
// After the first comma the digits go on as decimals: "12,5,7" loses its second comma and gives
// 12.57. A minus counts wherever it stands, so "12-" is -12 and "--3" is 3 again.
TEST_P(TestoInNumeroTest, KeepsDigitsAndTheFirstCommaAndFlipsTheSignAtEachMinus)
{
    EXPECT_DOUBLE_EQ(TestoInNumero(QString::fromUtf8(GetParam().testo)), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Testi, TestoInNumeroTest,
                         ::testing::Values(CasoNumero{"1.234,56", 1234.56}, CasoNumero{"-12,5", -12.5}, CasoNumero{"12-", -12},
                                           CasoNumero{"--3", 3}, CasoNumero{"12,5,7", 12.57}, CasoNumero{",5", 0.5},
                                           CasoNumero{"1,234.56", 1.23456}, CasoNumero{"12.5", 125}, CasoNumero{"", 0},
                                           CasoNumero{",", 0}, CasoNumero{"abc", 0}, CasoNumero{"€ 7 mm", 7},
                                           CasoNumero{"1E+15", 115}));

TEST(Letture, TestoInNumeroOfAFieldReadsItsTextAndRefusesNull)
{
    // The number must not pass through a text with a dot: "2.5" would lose it and come back as 25.
    EXPECT_DOUBLE_EQ(TestoInNumero(vm::db::Value(2.5)), 2.5);
    EXPECT_DOUBLE_EQ(TestoInNumero(vm::db::Value(QStringLiteral("3,25 kg"))), 3.25);
    EXPECT_DOUBLE_EQ(TestoInNumero(vm::db::Value(-4)), -4);
    try {
        TestoInNumero(vm::db::Value());
        // Reached only if nothing was thrown; an exception of another type leaves the test and
        // fails it too.
        FAIL() << "NULL was read as a number";
    } catch (const vm::shared::ErroreEsecuzione &e) {
        EXPECT_EQ(e.numero(), vm::shared::ErroreEsecuzione::UsoNonValidoDiNull);
    }
}

TEST(Letture, LeggiIniCutsAtFourHundredNinetyNineCharacters)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("QLConfig.ini"));
    // Longer than the limit, so 101 of the 600 characters must be cut.
    const QByteArray lungo(600, 'x');
    ASSERT_TRUE(vm::core::TextFile::writeBytes(file, "[Config]\r\nNome Report = \"Fattura\" \r\nLungo=" + lungo + "\r\n"));
    // Section and key match in any case, and the value loses its outer blanks and its quotes.
    EXPECT_EQ(LeggiIni(file, QStringLiteral("config"), QStringLiteral("NOME REPORT")), QStringLiteral("Fattura"));
    EXPECT_EQ(LeggiIni(file, QStringLiteral("Config"), QStringLiteral("Lungo")), QString(499, u'x'));
    // A missing key and a missing file both give an empty text, with no error.
    EXPECT_EQ(LeggiIni(file, QStringLiteral("Config"), QStringLiteral("Manca")), QString());
    EXPECT_EQ(LeggiIni(dir.filePath(QStringLiteral("nessuno.ini")), QStringLiteral("Config"), QStringLiteral("Lungo")), QString());
}

TEST(Letture, SostituisciTestoReplacesTheFirstOccurrenceInAnyCase)
{
    // The search ignores case, but the replacement goes in exactly as passed.
    EXPECT_EQ(SostituisciTesto(QStringLiteral("C:\\PROGRAM FILES\\X"), QStringLiteral("Program Files"), QStringLiteral("programmi")),
              QStringLiteral("C:\\programmi\\X"));
    EXPECT_EQ(SostituisciTesto(QStringLiteral("a-b-b"), QStringLiteral("B"), QStringLiteral("c")), QStringLiteral("a-c-b"));
    // A search text longer than the text itself leaves it unchanged.
    EXPECT_EQ(SostituisciTesto(QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("x")), QStringLiteral("ab"));
    EXPECT_EQ(SostituisciTesto(QStringLiteral("ab"), QStringLiteral("z"), QStringLiteral("x")), QStringLiteral("ab"));
}

TEST(Letture, SoloIlNomeKeepsTheFileNameOnlyForALocalArchive)
{
    // Both kinds of slash end the folder part, whatever system the test runs on.
    EXPECT_EQ(SoloIlNome(QStringLiteral("/dati/Archivio.mdb"), true), QStringLiteral("Archivio.mdb"));
    EXPECT_EQ(SoloIlNome(QStringLiteral("C:\\Dati\\Archivio.mdb"), true), QStringLiteral("Archivio.mdb"));
    EXPECT_EQ(SoloIlNome(QStringLiteral("Archivio.mdb"), true), QStringLiteral("Archivio.mdb"));
    EXPECT_EQ(SoloIlNome(QStringLiteral("   "), true), QString());
    EXPECT_EQ(SoloIlNome(QStringLiteral("/dati/Archivio.mdb"), false), QStringLiteral("/dati/Archivio.mdb"));
    // For an archive that is not local even a blank text comes back untouched, while the local
    // case above empties it.
    EXPECT_EQ(SoloIlNome(QStringLiteral("   "), false), QStringLiteral("   "));
}

TEST(Letture, NumbersAreShownWithTheDecimalComma)
{
    // The results agree with a division by 56.7: 990 gives 17.46, shown as 17,5, while 1134 gives
    // exactly 20 and shows no ",0".
    EXPECT_EQ(MillimetriUnDecimale(990), QStringLiteral("17,5"));
    EXPECT_EQ(MillimetriUnDecimale(1134), QStringLiteral("20"));
    EXPECT_EQ(MillimetriUnDecimale(2000), QStringLiteral("35,3"));
    // Fifteen significant digits are kept and closing zeros dropped: 17.9894179894180 loses its
    // last 0.
    EXPECT_EQ(TestoDiNumero(1020 / 56.7), QStringLiteral("17,989417989418"));
    // Tiny and huge numbers too, never in the exponent form.
    EXPECT_EQ(TestoDiNumero(0.00001), QStringLiteral("0,00001"));
    EXPECT_EQ(TestoDiNumero(-0.00001), QStringLiteral("-0,00001"));
    EXPECT_EQ(TestoDiNumero(1.5e-7), QStringLiteral("0,00000015"));
    EXPECT_EQ(TestoDiNumero(0.000012345678901234567), QStringLiteral("0,0000123456789012346"));
    EXPECT_EQ(TestoDiNumero(2e20), QStringLiteral("200000000000000000000"));
    EXPECT_EQ(TestoDiNumero(0.0001), QStringLiteral("0,0001"));
    EXPECT_EQ(NumeroIniziale(QStringLiteral("2")), 2);
    // Here the dot is a decimal point, unlike in TestoInNumero: 1.6 is read and rounded to 2, and
    // the unit is ignored.
    EXPECT_EQ(NumeroIniziale(QStringLiteral(" 1.6 cm")), 2);
    EXPECT_EQ(NumeroIniziale(QStringLiteral("abc")), 0);
}

} // namespace
