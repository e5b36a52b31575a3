/*
 * Checks the text print of the beach price list: righe takes a date, a list name, the column
 * widths and the grid's rows, heading first, and returns the finished lines. The test runs it once
 * with the heading alone and once with two rows, and compares whole lines.
 */
#include "beach/forms/StampaListinoSpiaggia.h"

#include <gtest/gtest.h>

using vm::beach::StampaListinoSpiaggia;

namespace {

// The grid's widths: the entry fields' and 20 twips, Indice and Tipo hidden.
QList<int> larghezzeListino()
{
    return {0, 665, 635, 2615, 1115, 1115, 1355, 995, 335, 965, 0};
}

QStringList titoliListino()
{
    return {QString(), "Listino", "Cod.", "Descrizione", "Dal (gg/mm)", "Al (gg/mm)", "Settore", "Prezzo", "Iva", "Giorni", "Tipo"};
}

TEST(StampaListinoSpiaggiaTest, ThePrintHasItsHeadingsFixedWidthCellsAndNeverCutsANumber)
{
    const vm::DateTime oggi = vm::DateTime::fromDate(2026, 12, 17);
    const QString rigo(141, u'-');
    EXPECT_EQ(StampaListinoSpiaggia::righe(oggi, QStringLiteral("2026"), larghezzeListino(), {titoliListino()}),
              (QStringList{QStringLiteral("Data di Stampa: 17/12/2026"), QStringLiteral("Listino Spiaggia: 2026"), rigo,
                           QStringLiteral("Listin|Cod.  |Descrizione             |Dal (gg/mm|Al (gg/mm)|Settore     |   Prezzo|Iva|Giorni   |"),
                           rigo, rigo}));

    // The description of 28 letters is cut to the 24 its width of 2615 allows. The price has 10
    // characters for a cell of 9, so number signs fill the cell instead of a shortened number.
    const QStringList riga{QStringLiteral("7"),         QStringLiteral("Estate"), QStringLiteral("01"),     QString(28, u'D'),
                           QString(),                   QStringLiteral("15/09"), QStringLiteral("Prima"), QStringLiteral("1234567,50"),
                           QStringLiteral("22"),        QStringLiteral("07"),    QStringLiteral("Articolo")};
    QStringList corta = riga;
    corta[7] = QStringLiteral("12,50");
    corta[8] = QStringLiteral("4");
    const QStringList righe = StampaListinoSpiaggia::righe(oggi, QStringLiteral("2026"), larghezzeListino(), {titoliListino(), riga, corta});
    ASSERT_EQ(righe.size(), 8);
    // The nine printed cells take 6+6+24+10+10+12+9+3+9 = 89 characters and a bar closes each, 98
    // in all; the two columns of width 0 give neither cell nor bar.
    EXPECT_EQ(righe.at(5).size(), 98);
    EXPECT_EQ(righe.at(5), QStringLiteral("Estate|01    |") + QString(24, u'D') + QStringLiteral("|          |15/09     |Prima       |#########| 22|07       |"));
    EXPECT_TRUE(righe.at(6).contains(QStringLiteral("|    12,50|  4|")));
}

} // namespace
