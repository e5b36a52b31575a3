/*
 * Checks how the price of a beach stay is put together from dated list rows. The fixture stores a
 * small price list for one code, and each test asks for the price of a span of days and compares
 * the amount and the warning. A span equal to this year's season takes one fixed price; any other
 * is summed day by day, each day using the list row that suits it. Amounts come back as text with
 * a decimal comma.
 */
#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "beach/PrezzoPrenotazioneSpiaggia.h"

namespace vm::beach::test {

namespace {

using Prezzo = PrezzoPrenotazioneSpiaggia;

class PrezzoSpiaggia : public SpiaggiaRulesTest
{
protected:
    // June has a one-day price of 10 and a seven-day price of 56, which is 8 a day. July has just
    // the one-day price of 12, and August has no daily row. The season row comes last and has its
    // own VAT rate of 10, so the VAT test can tell which row was read.
    PrezzoSpiaggia()
    {
        archivio.listino(QStringLiteral("OMB"), Prezzo::Articolo, giornoSpiaggia(1, 6, 2025), giornoSpiaggia(30, 6, 2025), QStringLiteral("01"), 10);
        archivio.listino(QStringLiteral("OMB"), Prezzo::Articolo, giornoSpiaggia(1, 6, 2025), giornoSpiaggia(30, 6, 2025), QStringLiteral("07"), 56);
        archivio.listino(QStringLiteral("OMB"), Prezzo::Articolo, giornoSpiaggia(1, 7, 2025), giornoSpiaggia(31, 7, 2025), QStringLiteral("01"), 12);
        archivio.listino(QStringLiteral("OMB"), Prezzo::Articolo, giornoSpiaggia(1, 6, 2025), giornoSpiaggia(15, 9, 2025), QStringLiteral("Stag."), 900, 10);
    }
    Prezzo::Prezzo prezzo(const vm::DateTime &dal, const vm::DateTime &al, const QString &codice = QStringLiteral("OMB"),
                          const QString &tipo = QString::fromLatin1(Prezzo::Articolo)) const
    {
        const auto db = archivio.db();
        return Prezzo(db).prezzo({tipo, codice, QStringLiteral("Estate"), QStringLiteral("A"), dal, al}, stagione);
    }
    // Fixed to 2025, so the same days in 2026 are not this season.
    PostiPrenotazioneSpiaggia::Stagione stagione =
        PostiPrenotazioneSpiaggia::Stagione::di(QStringLiteral("01/06"), QStringLiteral("15/09"), 2025);
};

TEST_F(PrezzoSpiaggia, EachDayTakesTheRowOfItsPeriodWithTheMostDaysNotAboveTheLine)
{
    struct Caso {
        vm::DateTime dal, al;
        const char *unitario;
    };
    // The first span has 5 days, too few for the seven-day row: 3 * 10 + 2 * 12 = 54. The second
    // has 8, so its June days cost 56 / 7 = 8 each: 3 * 8 + 5 * 12 = 84.
    const Caso casi[] = {
        {giornoSpiaggia(28, 6, 2025), giornoSpiaggia(2, 7, 2025), "54"},
        {giornoSpiaggia(28, 6, 2025), giornoSpiaggia(5, 7, 2025), "84"},
        {giornoSpiaggia(10, 7, 2025), giornoSpiaggia(10, 7, 2025), "12"},
        {giornoSpiaggia(10, 7, 2025), giornoSpiaggia(9, 7, 2025), "0"}, // the last day before the first
    };
    for (const Caso &c : casi) {
        const auto p = prezzo(c.dal, c.al);
        EXPECT_EQ(p.prezzoUnitario, QString::fromLatin1(c.unitario)) << c.dal.toDateText().toStdString();
        // No warning is expected for the reversed span either: it has no days that could lack a
        // price.
        EXPECT_EQ(p.avviso, QString());
    }
}

TEST_F(PrezzoSpiaggia, TheSeasonOfThisYearTakesTheSeasonPriceAndAnotherYearIsPricedByDay)
{
    // The price is the flat 900 of the season row, although August has no daily price.
    EXPECT_EQ(prezzo(giornoSpiaggia(1, 6, 2025), giornoSpiaggia(15, 9, 2025)).prezzoUnitario, QStringLiteral("900"));
    // Next year's season: no row of that year, so every day lacks a price; the last one is named.
    const auto p = prezzo(giornoSpiaggia(1, 6, 2026), giornoSpiaggia(15, 9, 2026));
    EXPECT_EQ(p.prezzoUnitario, QStringLiteral("0"));
    EXPECT_EQ(p.avviso, Prezzo::avvisoGiorno(giornoSpiaggia(15, 9, 2026)));
    EXPECT_TRUE(p.avviso.startsWith(QString(27, u'_') + QStringLiteral("ATTENZIONE PREZZO NON IMPOSTATO NEI LISTINI PER LA DATA: ")));
    // A season line of a code without a season row.
    const auto s = prezzo(giornoSpiaggia(1, 6, 2025), giornoSpiaggia(15, 9, 2025), QStringLiteral("CAB"));
    // The price is empty here, not "0" as for days without a price, and the warning speaks of the
    // list instead of naming a date.
    EXPECT_EQ(s.prezzoUnitario, QString());
    EXPECT_EQ(s.avviso, QString(27, u'_') + QStringLiteral("ATTENZIONE LISTINO PREZZI NON COMPLETO"));
}

TEST_F(PrezzoSpiaggia, ADayWithoutPriceCountsNothingAndIsNamed)
{
    // 30/07..02/08: July at 12, August has no row.
    const auto p = prezzo(giornoSpiaggia(30, 7, 2025), giornoSpiaggia(2, 8, 2025));
    // Two July days give 2 * 12 = 24. Both August days lack a price, and the warning names the
    // later one.
    EXPECT_EQ(p.prezzoUnitario, QStringLiteral("24"));
    EXPECT_EQ(p.avviso, Prezzo::avvisoGiorno(giornoSpiaggia(2, 8, 2025)));
    // Three days of a seven-day price are not cut to cents.
    archivio.listino(QStringLiteral("LET"), Prezzo::Attrezzatura, giornoSpiaggia(1, 6, 2025), giornoSpiaggia(30, 6, 2025), QStringLiteral("01"), 100.0 / 7);
    EXPECT_EQ(prezzo(giornoSpiaggia(1, 6, 2025), giornoSpiaggia(3, 6, 2025), QStringLiteral("LET"), QString::fromLatin1(Prezzo::Attrezzatura))
                  .prezzoUnitario,
              QStringLiteral("42,8571428571429"));
}

TEST_F(PrezzoSpiaggia, TheVatRateIsThatOfTheFirstRowOfTheCodeAndKind)
{
    const auto db = archivio.db();
    // Three rows of 22 come before the season row of 10, and the first one decides.
    EXPECT_EQ(Prezzo(db).iva(QStringLiteral("OMB"), QString::fromLatin1(Prezzo::Articolo)), 22);
    EXPECT_EQ(Prezzo(db).iva(QStringLiteral("OMB"), QString::fromLatin1(Prezzo::Pacchetto)), 0);
    // An apostrophe in the code must not break the query; like any code without rows it gives 0.
    EXPECT_EQ(Prezzo(db).iva(QStringLiteral("O'B"), QString::fromLatin1(Prezzo::Articolo)), 0);
}

} // namespace

} // namespace vm::beach::test
