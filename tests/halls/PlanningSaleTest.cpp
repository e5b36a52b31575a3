/*
 * Checks the rules that turn the booked rows of a hall into a planning of slots by days, then the
 * reading of those rows from a test archive. The rule tests call static functions of PlanningSale
 * on hand-made values: fasce makes the slots of a day, copre tells whether a row touches a slot,
 * and colori paints a list of rows on the grid. The fixture further down stores bookings first and
 * reads them back through PlanningSale. Hours are seconds from midnight, and an end of 0.00 has to
 * pass through ZeroTo24 to count as the end of the day.
 */
#include "halls/PlanningSale.h"

#include "PlanningSaleRighe.h"

#include "shared/ConfigurationLoader.h"

using namespace vm::halls;
using vm::DateTime;

namespace {

using P = PlanningSale;
using D = test::PrenotazioniSaleDiProva;

// The index of a slot is also its starting hour, so ore[9] is 09.00 - 10.00; the tests below rely
// on this.
QList<P::Fascia> unOra()
{
    return P::fasce(24, DateTime::fromTime(1, 0));
}

// The captions of the slots a row covers on its days.
QStringList coperte(int daOre, int daMin, int aOre, int aMin, const QList<P::Fascia> &fasce)
{
    QStringList out;
    // Only the end is converted. As a start 0.00 is the beginning of the day, as an end it is the
    // close of it, so 22.00 to 0.00 spans two hours instead of ending before it starts.
    const int aOra = P::ZeroTo24(aOre * 3600 + aMin * 60);
    for (const P::Fascia &f : fasce)
        if (P::copre(daOre * 3600 + daMin * 60, aOra, f))
            out << f.didascalia();
    return out;
}

TEST(PlanningSaleRules, SlotsOfTheHallInterval)
{
    const QList<P::Fascia> ore = unOra();
    ASSERT_EQ(ore.size(), 24);
    EXPECT_EQ(ore.first().didascalia(), QStringLiteral("00.00 - 01.00"));
    EXPECT_EQ(ore.last().didascalia(), QStringLiteral("23.00 - 00.00"));
    // With 96 quarters the last slot starts at 23.45 and its end wraps to 00.00 in the caption.
    const QList<P::Fascia> quarti = P::fasce(96, DateTime::fromTime(0, 15));
    EXPECT_EQ(quarti[1].didascalia(), QStringLiteral("00.15 - 00.30"));
    EXPECT_EQ(quarti.last().didascalia(), QStringLiteral("23.45 - 00.00"));

    // "24 Ore" after "1 Ora" keeps the length of one hour: the one slot is still the whole day.
    vm::shared::StatoGlobale::Configurazione c;
    vm::shared::ConfigurationLoader::ImpostaIntervalloSale(c, QStringLiteral("1 Ora"));
    vm::shared::ConfigurationLoader::ImpostaIntervalloSale(c, QStringLiteral("24 Ore"));
    const QList<P::Fascia> giorno = P::fasce(c.NumeroIntervalliSale, c.DurataIntervalloSale);
    ASSERT_EQ(giorno.size(), 1);
    EXPECT_EQ(giorno[0].didascalia(), QStringLiteral("00.00 - 00.00"));
    // The one slot runs from midnight to midnight, so a row at either end of the day falls in it;
    // a slot of one hour would miss the row from 22.00.
    EXPECT_EQ(coperte(22, 0, 23, 0, giorno), QStringList{QStringLiteral("00.00 - 00.00")});
    EXPECT_EQ(coperte(0, 0, 0, 30, giorno), QStringList{QStringLiteral("00.00 - 00.00")});
}

TEST(PlanningSaleRules, TheSlotsARowPaints)
{
    // A row paints the whole of a slot it touches in part: 8.30 to 9.15 takes both 08.00 - 09.00
    // and 09.00 - 10.00. An end right on a border, such as 10.00, does not paint the slot that
    // starts there. A row of no length, 9.30 to 9.30, still paints the slot it lies in.
    const struct {
        int da[2], a[2];
        QStringList attese;
    } casi[] = {
        {{8, 0}, {10, 0}, {"08.00 - 09.00", "09.00 - 10.00"}},
        {{8, 30}, {9, 15}, {"08.00 - 09.00", "09.00 - 10.00"}},
        {{22, 0}, {0, 0}, {"22.00 - 23.00", "23.00 - 00.00"}},
        {{9, 30}, {9, 30}, {"09.00 - 10.00"}},
        {{9, 0}, {13, 0}, {"09.00 - 10.00", "10.00 - 11.00", "11.00 - 12.00", "12.00 - 13.00"}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(coperte(c.da[0], c.da[1], c.a[0], c.a[1], unOra()), c.attese) << c.da[0] << "." << c.da[1];
    // Start and end are both 0.00, but the converted end lies 24 hours on, so this is not a row of
    // no length.
    EXPECT_EQ(coperte(0, 0, 0, 0, unOra()).size(), 24); // the whole day
}

TEST(PlanningSaleRules, DayColumnsAndHeader)
{
    const DateTime oggi = DateTime::fromDate(2025, 3, 12);
    // A second date 31 days on gives 63 columns, more than the 32 days the two dates span; one
    // equal to the first or before it still gives one column.
    EXPECT_EQ(P::giorni(oggi, oggi.addDays(31)), 63);
    EXPECT_EQ(P::giorni(oggi, oggi), 1);
    EXPECT_EQ(P::giorni(oggi, oggi.addDays(-3)), 1);

    // A day column carries one letter of the name of its month: the first seven days spell
    // Gennaio, the 8th and 9th add nothing. Settembre has nine letters, so 9 September still gets
    // the last one.
    QString gennaio;
    for (int g = 1; g <= 9; ++g)
        gennaio += P::letteraMese(DateTime::fromDate(2026, 1, g));
    EXPECT_EQ(gennaio, QStringLiteral("Gennaio"));
    EXPECT_EQ(P::letteraMese(DateTime::fromDate(2026, 9, 9)), QStringLiteral("e"));
    EXPECT_EQ(P::coloreMese(DateTime::fromDate(2026, 1, 20)), 8421504);
    EXPECT_EQ(P::coloreMese(DateTime::fromDate(2026, 2, 1)), 12632256);
}

TEST(PlanningSaleRules, RowsAlternateAndTheLaterWins)
{
    const DateTime inizio = DateTime::fromDate(2025, 6, 10);
    auto riga = [](int dal, int al, int daOre, int aOre) {
        P::RigaSala r;
        r.dal = DateTime::fromDate(2025, 6, dal);
        r.al = DateTime::fromDate(2025, 6, al);
        r.daOra = daOre * 3600;
        r.aOra = P::ZeroTo24(aOre * 3600);
        return r;
    };
    // Before the view (flips the colour), over three days, then one that covers part of it.
    const QList<P::RigaSala> righe{riga(1, 2, 9, 10), riga(9, 12, 9, 13), riga(11, 11, 12, 14), riga(30, 30, 8, 9)};
    // The result is indexed by slot, then by day: colori[12][1] is 12.00 - 13.00 on 11 June. The
    // view covers 10 to 14 June, so the row of 9 to 12 June fills columns 0 to 2 and the row of 30
    // June falls outside.
    const QList<QList<int>> colori = P::colori(righe, inizio, 5, unOra());
    EXPECT_EQ(colori[8][0], P::Libero);
    // The shade follows the position in the list, not what is visible: the unseen first row uses
    // up one turn, so the second row is OccupatoScuro and the third is Occupato.
    for (int g : {0, 1, 2})
        for (int ora : {9, 10, 11})
            EXPECT_EQ(colori[ora][g], P::OccupatoScuro) << g << " " << ora;
    EXPECT_EQ(colori[12][0], P::OccupatoScuro);
    EXPECT_EQ(colori[12][1], P::Occupato); // the later row covers it
    EXPECT_EQ(colori[13][1], P::Occupato);
    EXPECT_EQ(colori[13][0], P::Libero);
    EXPECT_EQ(colori[9][3], P::Libero);
}

// Members are built in the order they are declared: archivio comes first because dati, errori and
// db are made from it, and planning last because it takes db and errori.
class PlanningSaleArchive : public ::testing::Test
{
protected:
    vm::rooms::test::RoomsArchive archivio;
    D dati{archivio};
    vm::rooms::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
    vm::db::Database db = archivio.db();
    PlanningSale planning{db, errori};
};

TEST_F(PlanningSaleArchive, StoredRowsInOrderAndTheRowOfAClick)
{
    const std::int32_t p = dati.prenotazione(7, "01/03/2025", QStringLiteral("Rossi Srl"), QStringLiteral("Coffee break"));
    // The apostrophe would close an SQL text early if the name went into a query unescaped.
    const QString sala = QStringLiteral("L'Aula");
    // The evening row is stored before the morning one, so righe has to sort by time instead of
    // giving back the order of insertion. The row of the other hall has to stay out.
    const std::int32_t sera = dati.sala(p, sala, "12/03/2025", "12/03/2025", D::ora(20), D::ora(0));
    const std::int32_t mattina = dati.sala(p, sala, "12/03/2025", "12/03/2025", D::ora(8), D::ora(10));
    dati.sala(p, QStringLiteral("ALTRA"), "12/03/2025", "12/03/2025", D::ora(8), D::ora(10));

    const QList<P::RigaSala> righe = planning.righe(sala);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].indice, mattina);
    EXPECT_EQ(righe[1].indice, sera);
    EXPECT_EQ(righe[1].aOra, P::FineGiorno);

    const QList<P::Fascia> ore = unOra();
    const DateTime giorno = D::giorno("12/03/2025");
    // A click is a day and a slot: ore[9] lies within 8.00 to 10.00, ore[23] within the row from
    // 20.00 to midnight, and ore[12] in neither.
    EXPECT_EQ(planning.TrovaIndiceMovimentoPrenotazione(sala, giorno, ore[9])->indice, mattina);
    EXPECT_EQ(planning.TrovaIndiceMovimentoPrenotazione(sala, giorno, ore[23])->indice, sera);
    EXPECT_FALSE(planning.TrovaIndiceMovimentoPrenotazione(sala, giorno, ore[12]));
    EXPECT_FALSE(planning.TrovaIndiceMovimentoPrenotazione(sala, giorno.addDays(1), ore[9]));

    const auto letta = planning.prenotazione(p);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->nro, QStringLiteral("7"));
    EXPECT_EQ(letta->del, QStringLiteral("01/03/2025"));
    EXPECT_EQ(letta->note, QStringLiteral("Coffee break"));
    // A booking that is not there gives no value and, as the empty list of notices shows, raises
    // no notice either.
    EXPECT_FALSE(planning.prenotazione(p + 100));
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace
