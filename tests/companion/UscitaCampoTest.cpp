/*
 * Checks the text a report field prints and where that text starts, calling the static functions
 * of UscitaCampo with no form or database. The data tests go through one helper that turns plain
 * literals into the arguments of testoDato, while the last test calls testoSpeciale and sinistra
 * itself. An empty optional means that nothing is printed, which the tests keep apart from an
 * empty string.
 */
#include "companion/UscitaCampo.h"

#include <gtest/gtest.h>

using vm::companion::UscitaCampo;
using vm::db::Value;

namespace {

// The column and the document date come last here but before the decimals in testoDato; with the
// defaults a case needs only its format and value.
std::optional<QString> dato(const char *formato, const Value &v, int decimali = 2, const char *parametri = "",
                            const char *colonna = "Totale", const Value &dataDoc = Value())
{
    return UscitaCampo::testoDato(QString::fromLatin1(formato), QString::fromLatin1(colonna), v, dataDoc, decimali,
                                  QString::fromLatin1(parametri));
}

TEST(UscitaCampo, TextsDatesAndNumbersAsTheirFormatsPrintThem)
{
    const Value marzo(vm::DateTime::fromDate(2024, 3, 5));
    // With column NroDoc the year of the document date is appended, 15 becoming 15/2024; column
    // Nro with the same date stays 15.
    EXPECT_EQ(dato("Testo", Value(15), 0, "", "NroDoc", marzo), QStringLiteral("15/2024"));
    EXPECT_EQ(dato("Testo", Value(15), 0, "", "Nro", marzo), QStringLiteral("15"));
    EXPECT_EQ(dato("Testo", Value(2.5)), QStringLiteral("2,5"));
    EXPECT_EQ(dato("Data", marzo), QStringLiteral("05/03/2024"));
    EXPECT_EQ(dato("Data", Value(vm::DateTime::fromDateTime(2024, 3, 5, 18, 30))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(dato("Numero", Value(1234.5)), QStringLiteral("1.234,50"));
    // Zero is judged before rounding: 0.004 prints as 0,00, whereas an exact 0 prints nothing.
    EXPECT_EQ(dato("Numero", Value(0.004)), QStringLiteral("0,00"));
    EXPECT_EQ(dato("Numero", Value(-3)), QStringLiteral("-3,00"));
    // Nine decimals give an empty text, not an empty optional: std::nullopt would fail this
    // comparison.
    EXPECT_EQ(dato("Numero", Value(7), 9), QString());
    // Nothing for 0, for the option in capitals, for NULL and for another format.
    EXPECT_EQ(dato("Numero", Value(0)), std::nullopt);
    EXPECT_EQ(dato("Numero", Value()), std::nullopt);
    EXPECT_EQ(dato("Numero", Value(5), 2, "OMETTI SE ZERO"), std::nullopt);
    EXPECT_EQ(dato("Numero", Value(5), 2, "Ometti se Zero"), QStringLiteral("5,00"));
    EXPECT_EQ(dato("Testo", Value()), std::nullopt);
    EXPECT_EQ(dato("testo", Value(1)), std::nullopt);
}

TEST(UscitaCampo, ANumberIsPrintedFromItsValueNeverFromItsTextReadBack)
{
    // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17, so the first row must print 0,00 where an
    // exact 0 would give std::nullopt.
    const struct {
        Value valore;
        std::optional<QString> stampato;
    } casi[] = {
        // Stored numbers, whatever their digits: a sum that is not quite 0, a tiny one, a huge one.
        {Value(0.1 + 0.2 - 0.3), QStringLiteral("0,00")},
        {Value(0.00001), QStringLiteral("0,00")},
        {Value(-0.00001), QStringLiteral("0,00")},
        {Value(1e20), QStringLiteral("100.000.000.000.000.000.000,00")},
        {Value(qint64(2147483648)), QStringLiteral("2.147.483.648,00")},
        {Value(true), QStringLiteral("-1,00")},
        // A column of text prints when it holds an Italian number, and nothing when it holds none.
        {Value(QStringLiteral("1.234,50")), QStringLiteral("1.234,50")},
        {Value(QStringLiteral("1,5E-07")), QStringLiteral("0,00")},
        {Value(QStringLiteral("12.50")), std::nullopt},
        {Value(QStringLiteral("abc")), std::nullopt},
        {Value(QStringLiteral("")), std::nullopt},
        {Value(vm::DateTime::fromDate(2024, 3, 5)), std::nullopt},
    };
    for (const auto &c : casi)
        EXPECT_EQ(dato("Numero", c.valore), c.stampato) << c.valore.toString().toStdString();
}

TEST(UscitaCampo, SpecialFieldsAndAlignment)
{
    EXPECT_EQ(UscitaCampo::testoSpeciale(QStringLiteral("Pag. n di m"), QString(), 2, 4), QStringLiteral("Pag. 2 di 4"));
    EXPECT_EQ(UscitaCampo::testoSpeciale(QStringLiteral("Numero Pagina"), QStringLiteral("x"), 3, 9), QStringLiteral("3"));
    EXPECT_EQ(UscitaCampo::testoSpeciale(QStringLiteral("Messaggio"), QStringLiteral("Grazie"), 1, 1), QStringLiteral("Grazie"));
    EXPECT_EQ(UscitaCampo::testoSpeciale(QStringLiteral("CampoDB"), QString(), 1, 1), std::nullopt);
    // The arguments are alignment, box left, box width and text width: 1 gives 10 + 30 - 12 = 28,
    // 2 gives 10 + (30 - 12) / 2 = 19, and any text 50 wide centred this way starts at 10 - 10 =
    // 0.
    EXPECT_EQ(UscitaCampo::sinistra(0, 10, 30, 12), 10);
    EXPECT_EQ(UscitaCampo::sinistra(1, 10, 30, 12), 28);
    EXPECT_EQ(UscitaCampo::sinistra(2, 10, 30, 12), 19);
    EXPECT_EQ(UscitaCampo::sinistra(2, 10, 30, 50), 0) << "a text wider than its box runs past it on both sides";
    EXPECT_EQ(UscitaCampo::sinistra(3, 10, 30, 12), std::nullopt);
}

} // namespace
