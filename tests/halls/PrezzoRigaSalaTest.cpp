/*
 * Checks three calculations on a hall row: its price over a span of days, the rounding of a typed
 * hour to the slots of the planning, and the clash between two rows. The price test stores price
 * lists first and then changes one field of the same row at a time, so each expected total builds
 * on the previous step. The other two need no archive and run through tables of cases.
 */
#include "halls/HallsTestArchive.h"

#include "halls/PrezzoRigaSala.h"

#include "shared/AvailabilityRules.h"

namespace vm::halls::test {

namespace {

class PrezzoRigaSalaTest : public rooms::test::RoomsRulesTest
{
protected:
    RigheSale dati{archivio};
};

TEST_F(PrezzoRigaSalaTest, EachDayAddsItsHallPriceAndItsMeals)
{
    // Prices are stored for Friday and Saturday but not for Sunday, which the row also covers.
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("Venerdì"), 800);
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("Sabato"), 900);
    dati.pasti(QStringLiteral("Standard"), QStringLiteral("Convegno"), 5, 25, 35);
    PrezzoRigaSala::Riga r;
    r.listino = QStringLiteral("Standard");
    r.codiceTipologia = QStringLiteral("SALA1");
    r.evento = QStringLiteral("Convegno");
    r.dal = QStringLiteral("10/05/2024"); // a Friday
    r.al = QStringLiteral("12/05/2024");
    r.pranzi = QStringLiteral("40");
    auto p = PrezzoRigaSala::TrovaPrezzoSala(archivio.db(), r);
    // Friday is 800 + 40 lunches at 25 = 1800 and Saturday 900 + 1000 = 1900, together 3700.
    // Sunday has no hall price and adds nothing, not even its lunches.
    EXPECT_EQ(p.prezzoSala, QStringLiteral("3.700,00"));
    EXPECT_EQ(p.iva, QStringLiteral("22"));
    EXPECT_EQ((QStringList{p.prezzoColazione, p.prezzoPranzo, p.prezzoCena}), (QStringList{"5,00", "25,00", "35,00"}));

    // A price for all days and with no event is the fallback: it fills in Sunday with 300 + 1000,
    // which brings 3700 to 5000. Friday and Saturday keep their own more specific prices.
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QString(), QStringLiteral("<Tutti>"), 300);
    EXPECT_EQ(PrezzoRigaSala::TrovaPrezzoSala(archivio.db(), r).prezzoSala, QStringLiteral("5.000,00"));

    // A unit price typed stays; dates in the wrong order price nothing.
    r.prezzoPranzo = QStringLiteral("10");
    // The hall makes 800 + 900 + 300 = 2000, and 40 lunches at the typed 10 over three days make
    // 1200.
    EXPECT_EQ(PrezzoRigaSala::TrovaPrezzoSala(archivio.db(), r).prezzoSala, QStringLiteral("3.200,00"));
    // The end now lies one day before the start, so there is no day to price; the typed iva is
    // still handed back.
    r.al = QStringLiteral("09/05/2024");
    r.iva = QStringLiteral("10");
    p = PrezzoRigaSala::TrovaPrezzoSala(archivio.db(), r);
    EXPECT_EQ(p.prezzoSala, QString());
    EXPECT_EQ(p.iva, QStringLiteral("10"));
}

TEST(ArrotondaOra, BringsATimeOntoTheNearestSlot)
{
    // With slots of one hour the exact half goes down, 9.30 to 09.00, and one minute more goes up.
    // With quarters 9.07 goes down and 9.08 up, as the middle is 7 and a half minutes. 23.45
    // rounds past the last slot and wraps to 00.00. A single slot for the day gives 0.00 for
    // whatever hour is in it, here 13.00.
    const struct {
        const char *ora;
        int intervalli, durata;
        const char *attesa;
    } casi[] = {
        {"9.30", 24, 60, "09.00"}, {"9.31", 24, 60, "10.00"}, {"23.45", 24, 60, "00.00"}, {"9.07", 96, 15, "09.00"},
        {"9.08", 96, 15, "09.15"}, {"0.00", 24, 60, ""},      {"abc", 24, 60, ""},        {"13.00", 1, 0, "0.00"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(PrezzoRigaSala::ArrotondaOra(QString::fromLatin1(c.ora), c.intervalli, c.durata), QString::fromLatin1(c.attesa)) << c.ora;
}

// The clash rule by slot, in either order of the two rows.
TEST(SovrapposizioneSale, SlotsClashOnlyWhenTheyOverlapOnADayTheyShare)
{
    // The dates of the table must be valid, since the parsed value is used without a test.
    const auto d = [](const char *t) { return *DateTime::parse(QString::fromLatin1(t)); };
    // The hours hold for each day of a row, not as one stretch from the first day to the last. An
    // end of 0.00 is midnight at the close of the day: 14.00 to 0.00 clashes with 15.00 to 16.00,
    // and 20.00 to 0.00 leaves 10.00 to 12.00 free. Two spans with 3 June in common clash if their
    // hours do, while 1 to 2 June and 3 to 4 June share no day.
    const struct {
        const char *dal1, *al1, *da1, *a1, *dal2, *al2, *da2, *a2;
        bool scontro;
    } casi[] = {
        {"01/06/2025", "01/06/2025", "10.00", "12.00", "01/06/2025", "01/06/2025", "12.00", "14.00", false},
        {"01/06/2025", "01/06/2025", "10.00", "12.00", "01/06/2025", "01/06/2025", "11.00", "13.00", true},
        {"01/06/2025", "01/06/2025", "20.00", "0.00", "01/06/2025", "01/06/2025", "10.00", "12.00", false},
        {"01/06/2025", "01/06/2025", "14.00", "0.00", "01/06/2025", "01/06/2025", "15.00", "16.00", true},
        {"01/06/2025", "03/06/2025", "10.00", "12.00", "03/06/2025", "05/06/2025", "10.00", "12.00", true},
        {"01/06/2025", "02/06/2025", "10.00", "12.00", "03/06/2025", "04/06/2025", "10.00", "12.00", false},
    };
    // Both rows name the same hall, so days and hours alone decide, and swapping the rows must not
    // change the answer.
    for (const auto &c : casi)
        for (bool rovescio : {false, true}) {
            const bool s = rovescio ? shared::AvailabilityRules::ControllaSovrapposizioneRigaSala(
                                          QStringLiteral("S"), d(c.dal2), d(c.al2), QString::fromLatin1(c.da2), QString::fromLatin1(c.a2),
                                          QStringLiteral("S"), d(c.dal1), d(c.al1), QString::fromLatin1(c.da1), QString::fromLatin1(c.a1))
                                    : shared::AvailabilityRules::ControllaSovrapposizioneRigaSala(
                                          QStringLiteral("S"), d(c.dal1), d(c.al1), QString::fromLatin1(c.da1), QString::fromLatin1(c.a1),
                                          QStringLiteral("S"), d(c.dal2), d(c.al2), QString::fromLatin1(c.da2), QString::fromLatin1(c.a2));
            EXPECT_EQ(s, c.scontro) << c.da1 << "-" << c.a1 << " / " << c.da2 << "-" << c.a2 << (rovescio ? " reversed" : "");
        }
}

} // namespace

} // namespace vm::halls::test
