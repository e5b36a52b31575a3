/*
 * Checks how a long description is split into rows, and how a row that only continues a
 * description is told from an article row. Each case pairs a text with the exact rows Righe must
 * give, blanks at the cut included; the continuation test builds its row by hand.
 */
#include "documents/DescrizioneLunga.h"

#include <QStringList>

#include <gtest/gtest.h>

using vm::documents::DescrizioneLunga;
using vm::documents::RigaFatt;

namespace {

struct Caso {
    const char *nome;
    QString testo;
    QStringList righe;
};

// gtest finds this by argument lookup and prints the case's name in a failure instead of its raw
// bytes.
void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nome;
}

QString lettere(int n, char c = 'a')
{
    return QString(n, QChar::fromLatin1(c));
}

class LongDescriptionRows : public ::testing::TestWithParam<Caso>
{
};

TEST_P(LongDescriptionRows, AreCutAfterABlankWithinSixtyFiveCharacters)
{
    EXPECT_EQ(DescrizioneLunga::Righe(GetParam().testo), GetParam().righe);
}

// In 64 letters, a blank and a b, the blank is the 65th character and stays on the first row. In
// 40 letters, a blank and 30 letters the cut falls after the blank, giving 41 and 30.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, LongDescriptionRows,
    ::testing::Values(Caso{"Short", QStringLiteral("Camera doppia vista mare"), {QStringLiteral("Camera doppia vista mare")}},
                      Caso{"SixtyFourLetters", lettere(64), {lettere(64)}},
                      Caso{"BlankAtTheCutStaysAtTheEnd", lettere(64) + u' ' + u'b', {lettere(64) + u' ', QStringLiteral("b")}},
                      Caso{"WordLongerThanARowIsCutAfter64", lettere(70), {lettere(64), lettere(6)}},
                      Caso{"CutAtTheLastBlank", lettere(40) + u' ' + lettere(30, 'b'), {lettere(40) + u' ', lettere(30, 'b')}},
                      Caso{"BreakAtTheEndAddsNoRow", QStringLiteral("Pranzo\r\n"), {QStringLiteral("Pranzo")}},
                      Caso{"LineBreakStartsARow", QStringLiteral("Prima riga\r\nx"), {QStringLiteral("Prima riga"), QStringLiteral("x")}},
                      Caso{"PlainNewLines", QStringLiteral("uno\ndue\n"), {QStringLiteral("uno"), QStringLiteral("due")}},
                      Caso{"EmptyLineKept", QStringLiteral("uno\n\ndue"), {QStringLiteral("uno"), QString(), QStringLiteral("due")}},
                      Caso{"Empty", QString(), {}}),
    [](const ::testing::TestParamInfo<Caso> &p) { return std::string(p.param.nome); });

TEST(LongDescription, AContinuationRowCarriesNoArticleCodeQuantityOrNetPrice)
{
    RigaFatt riga;
    riga[vm::documents::ColDescrizione] = QStringLiteral("seguito");
    riga[vm::documents::ColIva] = QStringLiteral("20");
    EXPECT_TRUE(DescrizioneLunga::Continuazione(riga)) << "a rate alone makes no article row";
    // Each turn fills one column of a fresh copy, so that column alone must make it an article
    // row.
    for (int colonna : {vm::documents::ColCodProdotto, vm::documents::ColCodArt, vm::documents::ColQta, vm::documents::ColPrezzo}) {
        RigaFatt articolo = riga;
        articolo[std::size_t(colonna)] = QStringLiteral("1");
        EXPECT_FALSE(DescrizioneLunga::Continuazione(articolo)) << colonna;
    }
}

} // namespace
