/*
 * Compares pairs of values in two ways, with == and with sameAs, against the answers written
 * beside each pair. coppieDiValori builds the pairs, and the one test walks them and asks both
 * questions in both orders, so an answer that depends on which side a value stands on fails too.
 * The two answers part for reals alone: 0 and -0 are equal but not the same, while NaN is the same
 * as itself but not equal.
 */
#include "db/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using vm::DateTime;
using vm::db::Value;

namespace {

struct CoppiaDiValori {
    // Shown with a failure, since all the pairs run inside one test.
    const char *nome;
    Value a;
    Value b;
    bool uguali; // a == b
    bool stessi; // a.sameAs(b): equal, a real to the bit
};

// Characters of their own, equal to `testo`: never the shared characters of another copy.
QString copiaPropria(const QString &testo)
{
    // A plain copy of a QString shares its characters until one side is written, and a comparison
    // could then stop at the equal pointers. A buffer of its own, filled letter by letter, makes
    // the characters themselves be compared.
    QString copia(testo.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < testo.size(); ++i)
        copia[i] = testo[i];
    return copia;
}

std::vector<CoppiaDiValori> coppieDiValori()
{
    const QString testo = QStringLiteral("Servizio del soggiorno");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: compared as doubles, it would
    // round to 9007199254740992 and the pair one apart would come out equal. 0.1 + 0.2 gives
    // 0.30000000000000004, hence not 0.3.
    return {
        {"both NULL", Value(), Value(), true, true},
        {"NULL and 0", Value(), Value(0), false, false},
        {"NULL and an empty text", Value(), Value(QString()), false, false},
        {"NULL and an empty real", Value(), Value(0.0), false, false},
        {"equal whole numbers", Value(9007199254740993LL), Value(9007199254740993LL), true, true},
        {"whole numbers one apart", Value(9007199254740993LL), Value(9007199254740992LL), false, false},
        {"a whole number and the same real", Value(1), Value(1.0), false, false},
        {"a real and the same whole number", Value(1.0), Value(1), false, false},
        {"equal reals", Value(0.1 + 0.2), Value(0.1 + 0.2), true, true},
        {"reals a bit apart", Value(0.3), Value(0.1 + 0.2), false, false},
        {"0 and -0", Value(0.0), Value(-0.0), true, false},
        {"NaN and itself", Value(nan), Value(nan), false, true},
        {"one text, shared", Value(testo), Value(testo), true, true},
        {"equal texts apart", Value(testo), Value(copiaPropria(testo)), true, true},
        {"texts of one length, one letter apart", Value(testo), Value(QStringLiteral("Servizio del soggiornO")), false, false},
        {"a text and its start", Value(testo), Value(testo.left(8)), false, false},
        {"a null text and an empty one", Value(QString()), Value(QStringLiteral("")), true, true},
        {"texts in other letter case", Value(QStringLiteral("Rossi")), Value(QStringLiteral("ROSSI")), false, false},
        {"a text and the number it reads as", Value(QStringLiteral("1")), Value(1), false, false},
        {"equal dates", Value(DateTime::fromDate(2025, 6, 16)), Value(DateTime::fromDate(2025, 6, 16)), true, true},
        {"dates a second apart", Value(DateTime::fromDateTime(2025, 6, 16, 0, 0, 1)), Value(DateTime::fromDate(2025, 6, 16)), false,
         false},
        {"a date and its number", Value(DateTime::fromDate(2025, 6, 16)), Value(DateTime::fromDate(2025, 6, 16).serial()), false,
         false},
        {"true and true", Value(true), Value(true), true, true},
        {"true and false", Value(true), Value(false), false, false},
        {"true and -1", Value(true), Value(-1), false, false},
        {"equal bytes", Value(QByteArray("\x00\x01", 2)), Value(QByteArray("\x00\x01", 2)), true, true},
        {"bytes and the text of them", Value(QByteArray("ab")), Value(QStringLiteral("ab")), false, false},
        {"bytes apart", Value(QByteArray("ab")), Value(QByteArray("ac")), false, false},
    };
}

TEST(ValueComparison, EqualOnlyOfOneKindAndTheSameOnlyToTheBit)
{
    for (const CoppiaDiValori &c : coppieDiValori()) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.a == c.b, c.uguali);
        EXPECT_EQ(c.b == c.a, c.uguali);
        EXPECT_EQ(c.a.sameAs(c.b), c.stessi);
        EXPECT_EQ(c.b.sameAs(c.a), c.stessi);
    }
}

} // namespace
