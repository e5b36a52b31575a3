/*
 * Checks the in-memory lines of the three grids of a booking: rooms, extras and guests. The tests
 * fill a grid, take a line out and put it back, or call a clean-up step, then read the cells as
 * text. Positions passed to togli() and cella() count from 0 while the line number stored in a row
 * counts from 1, and much of what is checked here rests on that difference.
 */
#include "bookings/RigheAccessori.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"

#include <gtest/gtest.h>

namespace vm::bookings::test {

namespace {

// Gives each room as "line number:room", so one comparison shows both the order and the numbering.
QStringList camere(const RigheCamere &r)
{
    QStringList out;
    for (int i = 0; i < r.conteggio(); ++i)
        out << r.cella(i, RigheCamere::IndiceRiga) + u':' + r.cella(i, RigheCamere::NroCamera);
    return out;
}

// Five cells in column order, with line number and third cell empty; a test that needs a price
// appends it as the sixth.
QStringList riga(const char *camera, const char *arrivo, const char *partenza)
{
    return {QString(), QString::fromLatin1(camera), QString(), QString::fromLatin1(arrivo), QString::fromLatin1(partenza)};
}

// A new grid has one empty line, which conteggio() counts and soggiorni() does not. The first room
// replaces it; inserting at 0 then appends.
TEST(RigheCamere, TheFirstLineTakesThePlaceOfTheEmptyOneAndALineTakenOutGoesBack)
{
    RigheCamere r;
    EXPECT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.soggiorni(), 0);
    r.inserisci(0, riga("101", "01/08/2025", "05/08/2025"));
    r.inserisci(0, riga("102", "01/08/2025", "05/08/2025"));
    r.inserisci(0, riga("103", "01/08/2025", "05/08/2025"));
    EXPECT_EQ(camere(r), (QStringList{"1:101", "2:102", "3:103"}));

    // togli(1) removes the second line, 102. Room 103 is renumbered from 3 to 2, while the removed
    // line keeps its old number "2", which is the position inserisci() needs to put it back
    // between the others.
    const QStringList tolta = r.togli(1);
    EXPECT_EQ(camere(r), (QStringList{"1:101", "2:103"}));
    r.inserisci(tolta[RigheCamere::IndiceRiga].toInt(), tolta);
    EXPECT_EQ(camere(r), (QStringList{"1:101", "2:102", "3:103"}));
    r.inserisci(9, riga("104", "01/08/2025", "05/08/2025")); // past the end: last
    EXPECT_EQ(camere(r).last(), QStringLiteral("4:104"));

    RigheCamere una;
    una.inserisci(0, riga("101", "01/08/2025", "05/08/2025"));
    // Taking out the last room leaves no line at all, not the empty one of a new grid, and
    // inserting must work from there too.
    una.togli(0);
    EXPECT_EQ(una.conteggio(), 0);
    una.inserisci(1, riga("101", "01/08/2025", "05/08/2025"));
    EXPECT_EQ(camere(una), QStringList{"1:101"});
}

// A stay takes the nights from arrival up to, but not including, departure. Room 101 is taken from
// the night of the 1st to that of the 4th, so 5-7 and 29/07-01/08 are free and 4-7 clashes.
TEST(RigheCamere, TheSameRoomClashesForOneNightButNotOnTheDepartureDay)
{
    RigheCamere r;
    r.inserisci(0, riga("101", "01/08/2025", "05/08/2025"));
    const auto g = [](int d) { return vm::DateTime::fromDate(2025, 8, d); };
    EXPECT_FALSE(r.sovrapposta(QStringLiteral("101"), g(5), g(7)));
    EXPECT_FALSE(r.sovrapposta(QStringLiteral("101"), g(1) .addDays(-3), g(1)));
    EXPECT_TRUE(r.sovrapposta(QStringLiteral("101"), g(4), g(7)));
    EXPECT_FALSE(r.sovrapposta(QStringLiteral("102"), g(4), g(7)));
}

TEST(RigheCamere, PricesAreFormattedAndSummed)
{
    RigheCamere r;
    r.inserisci(0, riga("101", "01/08/2025", "05/08/2025") << QStringLiteral("1234,5"));
    r.inserisci(0, riga("102", "01/08/2025", "05/08/2025") << QString());
    // formatta() rewrites the price cells in place and returns their sum, so the cells are read
    // after it. The empty price adds nothing.
    EXPECT_DOUBLE_EQ(r.formatta(), 1234.5);
    EXPECT_EQ(r.cella(0, RigheCamere::Prezzo), QStringLiteral("1.234,50"));
    EXPECT_EQ(r.cella(1, RigheCamere::Prezzo), QString()); // an empty price stays empty
}

// The defaults, no rate and a price of 10, pass the checks, so a case spells out just what it is
// about.
RigheAccessori::Voce voce(const char *data, const char *qta, const char *iva = "", const char *prezzo = "10")
{
    RigheAccessori::Voce v;
    v.data = QString::fromLatin1(data);
    v.qta = QString::fromLatin1(qta);
    v.iva = QString::fromLatin1(iva);
    v.prezzo = QString::fromLatin1(prezzo);
    return v;
}

TEST(RigheAccessori, TheEntryChecksComeInTheirOrder)
{
    struct Caso {
        RigheAccessori::Voce voce;
        const char *messaggio;
    };
    // An empty message means the entry is accepted. A date that is not in the calendar is refused
    // like a missing one; a quantity may be negative but not empty or zero, and an empty rate
    // passes while -4 does not.
    const Caso casi[] = {
        {voce("", "1"), "Valorizzare correttamente la data"},
        {voce("31/02/2024", "1"), "Valorizzare correttamente la data"},
        {voce("01/08/2025", "1", "-4"), "Valorizzare campo Imposta"},
        {voce("01/08/2025", ""), "Valorizzare campo Qtà"},
        {voce("01/08/2025", "0"), "Valorizzare campo Qtà"},
        {voce("01/08/2025", "-1"), ""},
        {voce("01/08/2025", "1,5", ""), ""},
    };
    for (const Caso &c : casi) {
        // The second argument is the name of the rate field and is repeated in its message.
        const auto rifiuto = RigheAccessori::controlla(c.voce, QStringLiteral("Imposta"));
        EXPECT_EQ(rifiuto ? rifiuto->messaggio : QString(), QString::fromUtf8(c.messaggio)) << c.voce.data.toStdString();
    }
}

TEST(RigheAccessori, ALineTakenOutKeepsItsStoredRowAndGoesBackToItsPlace)
{
    RigheAccessori r;
    r.righe().aggiungi({QStringLiteral("40"), QString(), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("01/08/2025"),
                        QStringLiteral("Telefono"), QStringLiteral("Ora 10"), QStringLiteral("1"), QStringLiteral("1,50")});
    r.righe().aggiungi({QStringLiteral("41"), QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("3"),
                        QStringLiteral("01/08/2025"), QStringLiteral("Bar"), QStringLiteral("Caffè"), QStringLiteral("2"),
                        QStringLiteral("3,00")});
    r.caricati() = {40, 41};
    RigheAccessori::Voce v = r.togli(1);
    EXPECT_EQ(v.indiceMovimento, QStringLiteral("41"));
    EXPECT_EQ(v.indiceRiga, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(r.totale(), 1.5);
    v.qta = QStringLiteral("1,5");
    v.prezzo = QStringLiteral("15");
    EXPECT_EQ(r.inserisci(v), 1);
    EXPECT_EQ(r.righe().riga(1).join(u'|'), QStringLiteral("41|2||3|01/08/2025|Bar|Caffè|1,5|15|0|"));
    EXPECT_EQ(r.inserisci(voce("02/08/2025", "2")), 2);
    EXPECT_EQ(r.cella(2, RigheAccessori::Indice), QString());
    EXPECT_EQ(r.cella(2, RigheAccessori::IndiceRiga), QStringLiteral("3"));
    // 1,50 + 15 + 10: the price cell is the amount of the line and is not multiplied by the
    // quantity.
    EXPECT_DOUBLE_EQ(r.formatta(), 26.5);
    EXPECT_EQ(r.cella(1, RigheAccessori::Prezzo), QStringLiteral("15,00"));
}

TEST(RigheAnagrafiche, LinesWithoutANameGoEveryOne)
{
    RigheAnagrafiche g;
    // Six empty cells come first so that the name lands in the RagSociale column. A name of blanks
    // counts as none.
    for (const char *nome : {"Rossi", "", "Bianchi", " "})
        g.righe().aggiungi(QStringList(6) << QString::fromUtf8(nome));
    g.tieniConNome();
    ASSERT_EQ(g.conteggio(), 2);
    EXPECT_EQ(g.cella(1, MappaAnagrafiche::RagSociale), QStringLiteral("Bianchi"));

    // Two nameless lines in a row, so that a loop skipping the line after a removed one would be
    // caught.
    RigheAnagrafiche vuote;
    vuote.aggiungiVuota();
    vuote.aggiungiVuota();
    vuote.tieniConNome();
    EXPECT_EQ(vuote.conteggio(), 0) << "no nameless guest is kept";
}

} // namespace

} // namespace vm::bookings::test
