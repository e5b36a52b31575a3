// The text lines of a list printed as shown: each column laid into width / 105 characters.
#include "reports/ListingLines.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using vm::reports::ListingLines;

namespace {

TEST(ListingLinesTest, ACellIsLaidIntoItsFieldAlignedAndCut)
{
    // A left-aligned cell loses its end when cut, a right-aligned one its beginning: "Giorni" in 5
    // characters becomes "iorni". Shorter texts are filled with blanks on the opposite side, and a
    // field of 0 characters is empty.
    const struct {
        const char *text;
        int characters;
        bool right;
        const char *field;
    } cases[] = {
        {"Listino", 6, false, "Listin"},
        {"BASE", 6, false, "BASE  "},
        {"Giorni", 5, true, "iorni"},
        {"7", 5, true, "    7"},
        {"1250,00", 9, true, "  1250,00"},
        {"", 4, true, "    "},
        {"", 0, false, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListingLines::fit(QString::fromUtf8(c.text), c.characters, c.right), QString::fromUtf8(c.field)) << c.text;
    // A cell keeps its first 100 characters: a right-aligned one then shows their end.
    const QString longCell = QString(100, u'a') + QStringLiteral("XYZ");
    // The cut to 100 characters comes before the cut to the field, so the three characters shown
    // are the last of the a's and not "XYZ".
    EXPECT_EQ(ListingLines::fit(longCell, 3, true), QStringLiteral("aaa"));
    // The limit of 100 also holds for a wider field: the result is 100 characters long and is not
    // filled up to 150.
    EXPECT_EQ(ListingLines::fit(longCell, 150, false).size(), 100);
    // The division drops the remainder: 695 / 105 gives 6, and a width under 105 leaves no
    // character at all.
    EXPECT_EQ(ListingLines::characters(695), 6);
    EXPECT_EQ(ListingLines::characters(104), 0);
}

TEST(ListingLinesTest, AnAmountTooWideForItsFieldIsFilledWithHashesNotCut)
{
    // Twelve characters do not fit in ten. Cut like other text, the amount would lose its leading
    // digits and read as a smaller one.
    EXPECT_EQ(ListingLines::fitAmount(QStringLiteral("1.234.567,89"), 10), QStringLiteral("##########"));
    EXPECT_EQ(ListingLines::fitAmount(QStringLiteral("-12,50"), 5), QStringLiteral("#####"));
    EXPECT_EQ(ListingLines::fitAmount(QStringLiteral("1.234,50"), 10), QStringLiteral("  1.234,50"));
    EXPECT_EQ(ListingLines::fitAmount(QStringLiteral("1.234,50"), 8), QStringLiteral("1.234,50"));
    // A text that is no number is cut as fit cuts it.
    EXPECT_EQ(ListingLines::fitAmount(QStringLiteral("Tot.(Imponibile)"), 8), QStringLiteral("onibile)"));
    // Digits and slashes do not make a number, so a date is cut to its end like any other text.
    EXPECT_EQ(ListingLines::fitAmount(QStringLiteral("02/03/2024"), 6), QStringLiteral("3/2024"));
    EXPECT_EQ(ListingLines::fitAmount(QString(), 3), QStringLiteral("   "));
}

TEST(ListingLinesTest, TheRoomPriceListHeaderWithTheDesignWidths)
{
    // The list's columns: the hidden key, then each entry field's width + 20 twips.
    const QList<ListingLines::Column> columns = {{0, false},   {695, false}, {3305, false}, {1115, false},
                                                 {1115, false}, {995, true},  {425, true},   {605, true}};
    const QStringList header = {"", "Listino", "Cod. Tipologia (Camera)", "Dal (gg/mm)", "Al (gg/mm)", "Prezzo", "Iva", "Giorni"};
    // A column of width 0 adds neither a field nor its "|", which keeps the key in the first cell
    // off the paper.
    const QString line = ListingLines::line(columns, header);
    EXPECT_EQ(line, QStringLiteral("Listin|Cod. Tipologia (Camera)        |Dal (gg/mm|Al (gg/mm)|   Prezzo| Iva|iorni|"));
    // The fields have 6, 31, 10, 10, 9, 4 and 5 characters, 75 in all, and each of the seven is
    // closed by a mark.
    EXPECT_EQ(line.size(), 82);
    EXPECT_EQ(ListingLines::line(columns, {"12", "ESTATE2025", "DOP", "1/6", "30/9", "1250,00", "10", "7"}),
              QStringLiteral("ESTATE|DOP                            |1/6       |30/9      |  1250,00|  10|    7|"));
}

TEST(ListingLinesTest, TheListingFramesItsRowsWithRules)
{
    const QList<ListingLines::Column> columns = {{0, false}, {2135, false}, {1325, true}};
    const QString rule(141, u'-');
    const vm::DateTime day = vm::DateTime::fromDate(2025, 3, 7);
    // The first row is the heading and stands between two rules. With no rows after it, the
    // closing rule follows at once, so the list ends in two.
    EXPECT_EQ(ListingLines::listing(day, columns, {{"", "Tipo", "Prezzo"}}),
              (QStringList{"Data di Stampa: 07/03/2025", "", rule, "Tipo                |      Prezzo|", rule, rule}));
    const QStringList lines = ListingLines::listing(day, columns, {{"", "Tipo", "Prezzo"}, {"1", "Bar", "1,50"}, {"2", "", "3,00"}});
    EXPECT_EQ(lines.mid(5), (QStringList{"Bar                 |        1,50|", "                    |        3,00|", rule}));
}

} // namespace

namespace {

TEST(ListingLinesTest, AListOfItsOwnLayoutHasItsCharacterWidthAndRulesAndKeepsItsAmountsWhole)
{
    // The first number is the width that makes one character, the second the length of the rules:
    // 1050 / 100 gives 10 characters and 700 / 100 gives 7.
    const ListingLines::Layout layout{100, 155};
    const QList<ListingLines::Column> columns = {{0, false}, {1050, false}, {700, true}};
    EXPECT_EQ(ListingLines::line(columns, {"7", "01/03/2025", "12"}, layout), QStringLiteral("01/03/2025|     12|"));
    // An amount wider than its column is not cut to its last digits.
    EXPECT_EQ(ListingLines::line(columns, {"7", "x", "1234567,89"}, layout), QStringLiteral("x         |#######|"));
    const QStringList lines = ListingLines::listing(vm::DateTime::fromDate(2024, 12, 16), columns, {{"", "Arrivo", "N°"}}, layout);
    // The lines are read by index below, so a list of another length must stop here.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Data di Stampa: 16/12/2024"));
    EXPECT_EQ(lines[2], QString(155, u'-'));
    EXPECT_EQ(lines[4], QString(155, u'-'));
    EXPECT_EQ(lines[5], QString(155, u'-'));
}

} // namespace
