// The engine reads its cells' numbers as the shared reading of typed numbers reads them, whatever
// the text: the plain ones it reads itself, every other through the shared reading.
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
        EXPECT_TRUE(letto == atteso && std::signbit(letto) == std::signbit(atteso))
            << '"' << testo.toStdString() << "\" reads " << letto << ", the shared reading " << atteso;
    }
}

} // namespace
