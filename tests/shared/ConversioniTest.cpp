/*
 * Fixes, case by case, how typed text and stored values become numbers, dates, times and months,
 * and how numbers become text again. Most tests walk a table of inputs and expected results. The
 * number tests also go round in a circle: a value is written by the formatting functions, read by
 * ConvertiInNumero and compared with the start. The date and time functions rewrite their argument
 * as well as returning a result, so their tests check both. Failures of conversion arrive as
 * ErroreEsecuzione, refused dates as a recorded message or an empty text.
 */
#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"
#include "shared/SharedTestSupport.h"

#include "core/ItalianFormat.h"
#include "db/DateTime.h"
#include "db/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vm::shared;
using vm::db::Value;

namespace {

// Value lets one table mix texts, numbers, booleans, dates and null, the kinds a database field
// can hand over.
struct NumberCase {
    Value value;
    double expected;
};

TEST(ConvertiInNumero, ReadsEveryKindOfValue)
{
    // The first comma starts the decimals and later ones are dropped, so 1,5,3 reads as 1.53. Dots
    // are skipped as grouping, which turns 12.5 into 125. True counts as -1. A date reads as its
    // day number with the time as a fraction: 1 January 1900 is day 2, and noon adds 0.5.
    const NumberCase cases[] = {
        {QString(), 0},
        {Value(), 0},
        {",", 0},
        {"-", 0},
        {"abc", 0},
        {7.25, 7.25},
        {true, -1},
        {false, 0},
        {"1.234,56", 1234.56},
        {"-12,5", -12.5},
        {"7", 7},
        {"12.5", 125}, // a dot is never a decimal point
        {"1,5,3", 1.53},
        {"--5", 5},
        {"€ 12,50", 12.5},
        {"12 kg", 12},
        {" 3,25 ", 3.25},
        {"-1.000", -1000},
        {Value(vm::DateTime::fromDateTime(1900, 1, 1, 12, 0)), 2.5},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_DOUBLE_EQ(ConvertiInNumero(c.value), c.expected);
    }
    // The plain text overloads agree with the field one.
    EXPECT_DOUBLE_EQ(ConvertiInNumero("1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(ConvertiInNumero(QStringLiteral("x-1,5")), -1.5);
}

TEST(ConvertiInNumero, AnOversizedDigitStringIsAnOverflowForTheCaller)
{
    // The leading letter keeps the text from being a plain number, so the overflow has to come out
    // of the character reading. Four hundred nines are far beyond the largest double, about
    // 1.8E308.
    const QString huge = QStringLiteral("x") + QString(400, u'9');
    // The exception is caught by hand because its number matters too: callers can tell Overflow
    // from other errors.
    try {
        ConvertiInNumero(huge);
        FAIL() << "no overflow";
    } catch (const ErroreEsecuzione &e) {
        EXPECT_EQ(e.numero(), ErroreEsecuzione::Overflow);
    }
}

TEST(ConvertiInNumero, ADigitStringTooSmallForADoubleReadsAsZero)
{
    // With 330 zeros after the comma the first digit stands for about 1E-331, below the smallest
    // double, about 4.9E-324. Comparing with 0.0 would also accept a negative zero, so the
    // formatted text is checked as well: it must be 0,00 without a minus sign.
    const QString zeros(330, u'0');
    for (const QString &testo : {QStringLiteral("0,") + zeros + u'1', QStringLiteral("-0,") + zeros + QStringLiteral("25"),
                                 QStringLiteral("x,") + zeros + u'7'}) {
        SCOPED_TRACE(testo.left(8).toStdString());
        EXPECT_EQ(ConvertiInNumero(testo), 0.0);
        EXPECT_EQ(FormattaNumeroDecimali(testo, 2), QStringLiteral("0,00"));
    }
    // Past the comma, but with a whole part too large: still an overflow.
    EXPECT_THROW(ConvertiInNumero(QString(400, u'9') + QStringLiteral(",") + zeros + u'1'), ErroreEsecuzione);
}

TEST(ConvertiInNumero, TheExponentFormReadsAsItsNumber)
{
    // Too small and too large part ways here: 1E-400 quietly becomes 0, while 1E+400 below throws.
    // An E counts as an exponent when it directly follows a digit and has digits after it;
    // otherwise it is skipped like any letter, so 12 E5 joins its digits to 125.
    const NumberCase cases[] = {
        {"1E+15", 1e15},
        {"1e3", 1000},
        {"5,55111512312578E-17", 5.55111512312578e-17},
        {"-5,55111512312578E-17", -5.55111512312578e-17},
        {"-1,5E3", -1500},
        {"1.234,5E2", 123450},
        {" 2E-3 ", 0.002},
        {"1E-400", 0}, // below what a double holds
        // The character reading ends the number at its exponent, never gluing the exponent on.
        {"€ 1,5E3", 1500},
        {"1E+15 pezzi", 1e15},
        {"12 E5", 125}, // no exponent: the letter does not follow a digit
        {"E5", 5},
        {"12E", 12},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(ConvertiInNumero(c.value), c.expected);
    }
    EXPECT_THROW(ConvertiInNumero("1E+400"), ErroreEsecuzione);
    EXPECT_THROW(ConvertiInNumero("x 1E+400"), ErroreEsecuzione);
    // The direct reading alone: an exponent form is a number, a text that needs the fallback is not.
    EXPECT_EQ(LeggiNumero("1E+15"), 1e15);
    // LeggiNumero answers with an empty optional where ConvertiInNumero would still pick out the
    // digits: 22% is no number for it, though 12 kg reads as 12 above.
    EXPECT_EQ(LeggiNumero("22"), 22);
    EXPECT_FALSE(LeggiNumero("ab").has_value());
    EXPECT_FALSE(LeggiNumero("22%").has_value());
    EXPECT_FALSE(LeggiNumero("E5").has_value());
}

// Where the program writes a number into a box and reads it back, the text read is the same
// number: as a plain number (every digit it shows), or as an amount brought to its decimals.
TEST(ConvertiInNumero, EveryNumberTextTheProgramWritesReadsBackAsItsNumber)
{
    // The listed values have at most fifteen significant digits, which a double carries to text
    // and back unchanged. A value needing more digits would fail the exact comparisons below,
    // since textOfNumber writes fifteen.
    const double values[] = {0,       1,        -1,         0.1,     0.3,       3.42,       -3.42,     1234.5,
                             1234567.891, 5.55111512312578e-17, -5.55111512312578e-17, 1e15,  1e21,  1.23456789012345e17,
                             1e-5,    0.0001,   123456789012345.0, 2147483647.0, -2147483648.0, 1e300, -1e-300, 0.5e-20};
    for (const double v : values) {
        SCOPED_TRACE(testing::Message() << v);
        const QString plain = vm::db::TextRules::textOfNumber(v);
        EXPECT_EQ(ConvertiInNumero(plain), v) << plain.toStdString();
        EXPECT_EQ(ConvertiInNumero(Value(v)), v);
        EXPECT_EQ(ConvertiInNumero(Value(v).toString()), v);
        // Amounts and fixed decimals: the number shown, which is the value to the shown decimals.
        for (const QString &shown : {FormattaValuta(v), FormattaDecimali(v, 2), FormattaDecimali(v, 0), FormattaDecimali(v, 8),
                                     FormattaNumeroDecimali(plain, 2)}) {
            SCOPED_TRACE(shown.toStdString());
            const double letto = ConvertiInNumero(shown);
            // The decimals are counted from the text itself: 1.234,50 has eight characters with
            // the comma at index 5, so 8 - 5 - 1 gives 2. A text without a comma has none.
            const int decimali = shown.contains(u',') ? int(shown.size() - shown.indexOf(u',') - 1) : 0;
            EXPECT_EQ(vm::core::ItalianFormat::formatNumber(letto, decimali), shown);
            // The tolerance is 0.51 of the last shown decimal, not 0.5, because
            // FormattaNumeroDecimali rounds up from 0.49: 2,3449 becomes 2,35, which is 0.0051
            // away. The second term grows with v, since near 1e21 neighbouring doubles lie much
            // further apart than a cent.
            EXPECT_LE(std::fabs(letto - v), 0.51 * std::pow(10.0, -decimali) + std::fabs(v) * 1e-15);
        }
    }
}

// A number written as text has fifteen significant digits and a comma, whichever way it is
// written: amounts in cents and whole numbers too, at the edges of their range and near them.
TEST(ConvertiInNumero, NumbersAreWrittenWithFifteenSignificantDigits)
{
    // Builds the expected text independently through Qt: 1234.56 becomes 1234,56 and 1e+300
    // becomes 1E+300. Zero is answered apart, so a negative zero is also expected as a plain 0.
    const auto reference = [](double v) {
        QString s = QString::number(v, 'g', 15);
        s.replace(u'e', u'E');
        s.replace(u'.', u',');
        return v == 0 ? QStringLiteral("0") : s;
    };
    // Hand-picked edges: amounts that fill all fifteen digits, such as 9999999999999.99, and
    // results that binary arithmetic leaves slightly off, such as 0.3 - 0.1, which must still be
    // written 0,2.
    std::vector<double> values = {0.01, -0.01, 0.05, -0.05, 0.1, -0.5, 0.99, 1.01, 10.1, 12.5, 100, -100, 1234.56,
                                  9999999999999.99, -9999999999999.99, 1e13, 1e13 + 0.5, 123456789012.34, 0.07, 0.29,
                                  1.005, 2.675, 1e-3, 0.125, 12.345, 0.3 - 0.1, 999999999999999.0};
    // The seed is fixed so a failing value turns up again on the next run. Unsigned arithmetic
    // wraps by definition, and the shift by 11 leaves 53 bits, as many as a double holds exactly.
    std::uint64_t seed = 20261217;
    const auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 11; };
    for (int i = 0; i < 20000; ++i) {
        // Three kinds of value per round: whole cents from -1E13 up to just under 1E13, amounts
        // under 1100 in size whose factor 1.1 adds further digits, and fractions from 0 up to a
        // million.
        const long long cents = (long long)(next() % 2000000000000000ULL) - 1000000000000000LL;
        values.push_back(double(cents) / 100);
        values.push_back(double(cents % 100000) / 100 * 1.1);
        values.push_back(double(next()) / double(1ULL << 53) * 1e6);
    }
    // ASSERT stops at the first mismatch instead of printing thousands of them.
    for (const double v : values)
        ASSERT_EQ(vm::db::TextRules::textOfNumber(v), reference(v)) << v;
}

TEST(Formattazione, AmountsAndDecimals)
{
    struct Case {
        QString got;
        QString expected;
    };
    // FormattaDecimali takes the half of 2.5 up to 3 and gives an empty text for 9 or -1 decimals.
    // FormattaNumeroDecimali behaves as if 0.51 were added to the last kept digit and the rest cut
    // downwards: 234.49 becomes 235, while -234.5 becomes -233.99 and then -234, hence -2,34.
    const Case cases[] = {
        {FormattaValuta(0), "0,00"},
        {FormattaValuta(1234567.891), "1.234.567,89"},
        {FormattaValuta(0.5), "0,50"},
        {FormattaValuta(-3), "-3,00"},
        {FormattaValuta(1234567890123.0), "1.234.567.890.123,00"},
        {FormattaDecimali(2.5, 0), "3"},
        {FormattaDecimali(1234.5, 2), "1.234,50"},
        {FormattaDecimali(0.123456789, 8), "0,12345679"},
        {FormattaDecimali(1, 9), ""},
        {FormattaDecimali(1, -1), ""},
        {FormattaNumeroDecimali("2,345", 2), "2,35"},
        {FormattaNumeroDecimali("2,344", 2), "2,34"},
        {FormattaNumeroDecimali("2,3449", 2), "2,35"}, // up from 0.49 of the last kept digit
        {FormattaNumeroDecimali("-2,345", 2), "-2,34"},
        {FormattaNumeroDecimali("abc", 2), "0,00"},
        {FormattaNumeroDecimali("1.234,5", 2), "1.234,50"},
        {FormattaNumeroDecimali("1,5", 9), "1,500000000"},
        {FormattaNumeroDecimali("1,5", 12), "1,5000000000"}, // ten decimals past nine
        {FormattaNumeroDecimali(Value(3.1), 1), "3,1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Formattazione, NullIsAnErrorForTheCaller)
{
    // ConvertiInNumero reads the same null as 0, so a caller formatting a field that may be null
    // has to handle it first.
    EXPECT_THROW(FormattaNumeroDecimali(Value(), 2), ErroreEsecuzione);
}

TEST(Apici, DoubledOrRemovedWithoutTouchingTheArgument)
{
    const QString annunzio = QStringLiteral("D'Annunzio");
    EXPECT_EQ(RaddoppiaApici(annunzio), "D''Annunzio");
    EXPECT_EQ(annunzio, "D'Annunzio");
    EXPECT_EQ(RaddoppiaApici(QString()), "");
    EXPECT_EQ(RaddoppiaApici("l'isola"), "l''isola");
    // Each apostrophe is doubled on its own, so a text that is already doubled grows again:
    // calling the function twice is not harmless.
    EXPECT_EQ(RaddoppiaApici("''"), "''''");
    EXPECT_EQ(RaddoppiaApici("Roma"), "Roma");
    EXPECT_EQ(TogliApici("Sant'Angelo"), "SantAngelo");
    EXPECT_EQ(TogliApici("''a'"), "a");
}

// The flag says whether a message is expected; the test of the silent version shares the struct
// and does not look at it.
struct DateCase {
    const char *typed;
    const char *result;
    bool message;
};

TEST(NormalizzaData, DigitsSlashesAndTheMessage)
{
    // Six or eight bare digits get their slashes before the date is judged, so a refused 999999
    // still comes back as 99/99/99. Two-digit years split between 29 and 30: 311229 gives 2029 and
    // 010130 gives 1930. A time after the date is dropped.
    const DateCase cases[] = {
        {"", "", false},
        {"150324", "15/03/2024", false},
        {"15032024", "15/03/2024", false},
        {"010324", "01/03/2024", false},
        {"1/3/2024", "01/03/2024", false},
        {"1/3/24", "01/03/2024", false},
        {"15-03-2024", "15/03/2024", false},
        {"15.03.24", "15/03/2024", false},
        {"311229", "31/12/2029", false},
        {"010130", "01/01/1930", false},
        {"15/03/2024 10:30", "15/03/2024", false},
        {"999999", "99/99/99", true},
        {"123456", "12/34/56", true},
        {"abcdef", "abcdef", true},
        {"1503", "1503", true},        // only 6 and 8 digits are laid out
        {"31/02/2024", "31/02/2024", true},
        {"10:30", "10:30", true},      // a time alone names no day
        {"1/1/0024", "1/1/0024", true}, // no year before 100
        {"01010024", "1/01/0024", true},
        {"31/12/0099", "31/12/0099", true},
        {"01/01/0100", "01/01/0100", false},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh recorder for each case, so the count below belongs to one call.
        test::AvvisiRegistrati avvisi;
        QString testo = QString::fromUtf8(c.typed);
        const QString risultato = NormalizzaData(testo, avvisi);
        EXPECT_EQ(risultato, QString::fromUtf8(c.result));
        // The argument is rewritten to the returned text, also when the date is refused.
        EXPECT_EQ(testo, risultato);
        // ASSERT, because the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(avvisi.messaggi.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(avvisi.messaggi[0].testo, QStringLiteral("La data non è corretta"));
            EXPECT_EQ(avvisi.messaggi[0].titolo, QStringLiteral("DATA"));
            EXPECT_EQ(avvisi.messaggi[0].icona, Avvisi::Icona::Errore);
            EXPECT_FALSE(avvisi.messaggi[0].conferma);
        }
    }
}

TEST(NormalizzaData, SilentVersionGivesEmptyForNoDate)
{
    const DateCase cases[] = {
        {"311224", "31/12/2024", false},
        {"999999", "", false},
        {"abc", "", false},
        {"", "", false},
        {"5/1/2025", "05/01/2025", false},
    };
    // Here a refused text is wiped, in the argument too: 999999 leaves nothing behind, where
    // NormalizzaData keeps 99/99/99.
    for (const DateCase &c : cases) {
        QString testo = QString::fromUtf8(c.typed);
        EXPECT_EQ(NormalizzaDataSilenziosa(testo), QString::fromUtf8(c.result)) << c.typed;
        EXPECT_EQ(testo, QString::fromUtf8(c.result));
    }
}

TEST(NormalizzaOra, TypedTimes)
{
    struct Case {
        const char *typed;
        const char *answer;
        const char *argumentAfter;
    };
    // On a refusal the answer is empty but the argument may keep the half-finished layout: 12.3
    // gets a point after its second character and stays 12..3, and 2360 stays 23.60 because there
    // is no minute 60. A lone 9 becomes 9.00 without a leading zero, while 9.3 becomes 09.30.
    const Case cases[] = {
        {"9", "9.00", "9.00"},
        {"12", "12.00", "12.00"},
        {"9.3", "09.30", "09.30"},
        {"9.30", "09.30", "09.30"},
        {"0930", "09.30", "09.30"},
        {"12.30", "12.30", "12.30"},
        {"25", "", "25.00"},
        {"12.3", "", "12..3"},
        {"9,30", "", "9,.30"},
        {"123456", "", "123456"}, // six characters or more: the argument stays
        {"", "", ""},
        {"2360", "", "23.60"},
        {"1/2/3", "", "1/2/3"}, // a date is no time of day
        {"9/9/9", "", "9/9/9"},
        {"1-2-3", "", "1-2-3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QString testo = QString::fromUtf8(c.typed);
        EXPECT_EQ(NormalizzaOra(testo), QString::fromUtf8(c.answer));
        EXPECT_EQ(testo, QString::fromUtf8(c.argumentAfter));
    }
}

TEST(LeggiOra, TimesOfDayWithAPointOrAColon)
{
    // Stricter than NormalizzaOra: a lone hour such as 7, which that function would complete, is
    // refused here, as are a comma and any text around the time. Seconds are optional.
    EXPECT_EQ(LeggiOra(QStringLiteral("07.30")), vm::DateTime::fromTime(7, 30));
    EXPECT_EQ(LeggiOra(QStringLiteral("7:05")), vm::DateTime::fromTime(7, 5));
    EXPECT_EQ(LeggiOra(QStringLiteral("23.59.59")), vm::DateTime::fromTime(23, 59, 59));
    for (const char *testo : {"", "7", "24.00", "12.60", "1/2/3", "07,30", "ore 7.30"})
        EXPECT_FALSE(LeggiOra(QString::fromUtf8(testo))) << testo;
}

TEST(Mesi, NamesAndNumbers)
{
    // Case is ignored but blanks are not trimmed, so a leading space gives 0, the answer for no
    // month.
    EXPECT_EQ(NumeroMese("Marzo"), 3);
    EXPECT_EQ(NumeroMese("DICEMBRE"), 12);
    EXPECT_EQ(NumeroMese("gennaio"), 1);
    EXPECT_EQ(NumeroMese(" marzo"), 0);
    EXPECT_EQ(NumeroMese(""), 0);
    EXPECT_EQ(NomeMese(1), "gennaio");
    EXPECT_EQ(NomeMese(12), "dicembre");
    EXPECT_EQ(NomeMese(0), "");
    EXPECT_EQ(NomeMese(13), "");
    for (int mese = 1; mese <= 12; ++mese)
        EXPECT_EQ(NumeroMese(NomeMese(mese)), mese);
}

TEST(TestoVero, TheFourTrueTexts)
{
    struct Case {
        const char *text;
        bool truth;
    };
    // The number -1 is true, as in ConvertiInNumero, but 1 is not. The accented form is false as
    // well, so only the unaccented si counts.
    const Case cases[] = {{"si", true},   {"SI", true},  {"Sì", false}, {"1", false},   {"-1", true},
                          {"vero", true}, {"Vero", true}, {"true", true}, {"Falso", false}, {"", false}};
    for (const Case &c : cases)
        EXPECT_EQ(TestoVero(QString::fromUtf8(c.text)), c.truth) << c.text;
}

} // namespace
