// The engine reads its cells' numbers as the shared reading of typed numbers reads them, whatever
// the text: the plain ones it reads itself, every other through the shared reading.
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>

namespace {

// Gives the expected value for both tests. Text that ConvertiInNumero refuses by throwing
// ErroreEsecuzione counts as 0 here, so Numero must return 0 for it. An exception of another type
// is not caught and fails the test.
double comeLetturaCondivisa(const QString &testo)
{
    try {
        return vm::shared::ConvertiInNumero(testo);
    } catch (const vm::shared::ErroreEsecuzione &) {
        return 0;
    }
}

TEST(DocumentCellNumbers, EveryTextReadsAsTheSharedReadingReadsIt)
{
    // Two Arabic-Indic digits, 1 and 2. The closing 0 is needed because fromUtf16 is given no
    // length and reads up to it.
    const char16_t arabi[] = {u'\u0661', u'\u0662', 0};
    const QString testi[] = {QStringLiteral("12"),
                             QStringLiteral("-3,5"),
                             QStringLiteral("0"),
                             QStringLiteral("-0"),
                             QStringLiteral("007"),
                             QStringLiteral("0,1"),
                             QStringLiteral("9,09090909"),
                             QStringLiteral("123456789012345678901,5"),
                             QStringLiteral("12345678901234567890123"),
                             QStringLiteral("1234567890123456789012345678901234567890"),
                             QStringLiteral("1,"),
                             QStringLiteral(",5"),
                             QStringLiteral("-"),
                             QStringLiteral("-,5"),
                             QStringLiteral("1,2,3"),
                             QStringLiteral("1.234,5"),
                             QStringLiteral("1.234.567"),
                             QStringLiteral("12.5"),
                             QStringLiteral("+5"),
                             QStringLiteral(" 5"),
                             QStringLiteral("5 "),
                             QStringLiteral("1E+20"),
                             QStringLiteral("1E-05"),
                             QStringLiteral("12abc"),
                             QStringLiteral("--5"),
                             QStringLiteral("5-"),
                             QString::fromUtf16(arabi),
                             QString()};
    for (const QString &testo : testi) {
        const double atteso = comeLetturaCondivisa(testo);
        const double letto = vm::documents::Numero(testo);
        // The sign bit is compared as well because 0.0 == -0.0 is true: without it, "-0" read as
        // plain 0 would pass unnoticed.
        EXPECT_TRUE(letto == atteso && std::signbit(letto) == std::signbit(atteso))
            << '"' << testo.toStdString() << "\" reads " << letto << ", the shared reading " << atteso;
    }
}

// Plain texts of every length the cells hold, with and without a sign, leading zeros and a
// comma: each reads to the very double the shared reading gives.
TEST(DocumentCellNumbers, PlainTextsOfAnyLengthReadToTheSameDoubleAsTheSharedReading)
{
    // The fixed seed gives the same texts on every run, so a mismatch can be reproduced.
    QRandomGenerator caso(107);
    int diversi = 0;
    for (int volta = 0; volta < 20000; ++volta) {
        const int prima = 1 + int(caso.bounded(18));
        // bounded(19) gives 0 to 18, so dopo runs from -2 to 16. Three values of the nineteen (-2,
        // -1, 0) leave the comma out, and the longest text has 18 + 16 = 34 digits.
        const int dopo = int(caso.bounded(19)) - 2; // below 1: no comma
        QString testo = caso.bounded(4) == 0 ? QStringLiteral("-") : QString();
        // The first digit is drawn from 1 to 9 two times in three and from 0 to 9 otherwise, so
        // about one text in thirty starts with a zero.
        for (int i = 0; i < prima; ++i)
            testo += QChar(u'0' + (i == 0 && caso.bounded(3) != 0 ? 1 + caso.bounded(9) : caso.bounded(10)));
        if (dopo > 0) {
            testo += u',';
            for (int i = 0; i < dopo; ++i)
                testo += QChar(u'0' + caso.bounded(10));
        }
        const double atteso = comeLetturaCondivisa(testo);
        const double letto = vm::documents::Numero(testo);
        // The && raises diversi only on a mismatch. The first five are printed; a sixth is still
        // counted, for the check after the loop.
        if (!(letto == atteso && std::signbit(letto) == std::signbit(atteso)) && ++diversi <= 5)
            ADD_FAILURE() << '"' << testo.toStdString() << "\" reads " << letto << ", the shared reading " << atteso;
    }
    EXPECT_EQ(diversi, 0);
}

} // namespace
