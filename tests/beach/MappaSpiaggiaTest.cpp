/*
 * Checks the beach map from its drawing measures to the state of its places. Bookings and their
 * dated rows are written to the archive through one helper, then the map reads the same archive
 * and is asked which places are taken, how they are paid and how each day is coloured. Periods
 * include both their first and last day, and the cases test the days on either side of those
 * limits. The geometry case needs no archive and runs without the fixture.
 */
#include "beach/BeachTestArchive.h"

#include "beach/MappaSpiaggia.h"

#include <gtest/gtest.h>

namespace vm::beach::test {

namespace {

class MappaSpiaggiaTest : public rooms::test::RoomsRulesTest
{
protected:
    // Every fixture test starts with one free place, OMB number 1, so tests that add places must
    // number them from 2.
    void SetUp() override
    {
        spiaggia.articolo(QStringLiteral("OMB"), QStringLiteral("Ombrellone Test"), Rosso);
        spiaggia.posto(QStringLiteral("OMB"), QStringLiteral("1"), 0, 0, Rosso);
    }

    RigheSpiaggia spiaggia{archivio};
    MappaSpiaggia mappa{archivio.stato, errori};
};

TEST(GeometriaMappa, AltaOLarga)
{
    // 10 × 1.4 = 14: tall, the height shared among 11 cells, centred across.
    const GeometriaMappa alta = GeometriaMappa::calcola(10, 14, 15000, 8350);
    // With these numbers a cell is 5500 / 11 = 500, and the left edge is 7500 - 14 * 500 / 2 =
    // 4000.
    EXPECT_DOUBLE_EQ(alta.cella, (8350.0 - 2850) / 11);
    EXPECT_DOUBLE_EQ(alta.sinistra, 15000.0 / 2 - 14 * alta.cella / 2);
    EXPECT_DOUBLE_EQ(alta.alto, 2850);
    // 20 columns exceed 14, so the width decides: 15400 is shared among 22 cells, the 20 columns
    // plus one cell of margin on each side, giving 700.
    const GeometriaMappa larga = GeometriaMappa::calcola(10, 20, 15400, 8350);
    EXPECT_DOUBLE_EQ(larga.cella, 15400.0 / 22);
    EXPECT_DOUBLE_EQ(larga.sinistra, larga.cella);
}

TEST_F(MappaSpiaggiaTest, OccupatoQuandoUnaRigaTocaIlPeriodo)
{
    const std::int32_t p = spiaggia.prenotazione(1, 0, 0.0);
    spiaggia.riga(p, QStringLiteral("OMB"), QStringLiteral("1"), giorno(10, 7), giorno(20, 7));
    struct Caso {
        vm::DateTime dal, al;
        bool occupato;
    };
    // The booked row runs from 10 to 20 July. Touching it on the 20th or on the 10th is enough;
    // starting on the 21st or ending on the 9th leaves the place free.
    for (const Caso &c : {Caso{giorno(20, 7), giorno(25, 7), true}, Caso{giorno(1, 7), giorno(10, 7), true},
                          Caso{giorno(12, 7), giorno(15, 7), true}, Caso{giorno(1, 7), giorno(31, 7), true},
                          Caso{giorno(21, 7), giorno(31, 7), false}, Caso{giorno(1, 7), giorno(9, 7), false}}) {
        const auto posti = mappa.Leggi(c.dal, c.al, false);
        ASSERT_EQ(posti.size(), 1u);
        EXPECT_EQ(posti[0].occupato, c.occupato) << c.dal.toDateText().toStdString() << ".." << c.al.toDateText().toStdString();
        EXPECT_EQ(posti[0].immagine, c.occupato ? "OMBoccupato.png" : "OMBlibero.png");
        // The lower-case code must find the row stored under "OMB".
        EXPECT_EQ(mappa.ArticoloOccupato(QStringLiteral("omb"), QStringLiteral("1"), c.dal, c.al).righe, c.occupato ? 1 : 0);
    }
    // When just one row falls in the period, the result also carries its booking.
    EXPECT_EQ(mappa.ArticoloOccupato(QStringLiteral("OMB"), QStringLiteral("1"), giorno(12, 7), giorno(12, 7)).prenotazione, p);
}

TEST_F(MappaSpiaggiaTest, PallinoDelloStatoDiPagamento)
{
    struct Caso {
        int saldato;
        vm::db::Value acconto;
        const char *stato;
    };
    // The settled flag wins over the deposit: with saldato 1 the state is "Saldato" whether the
    // deposit is 50 or 0. A null deposit on an unsettled booking gives no state, unlike a deposit
    // of 0.
    const Caso casi[] = {{0, 50.0, "Acconto"}, {0, 0.0, "Non Saldato"}, {1, 50.0, "Saldato"}, {1, 0.0, "Saldato"}, {0, {}, ""}};
    int n = 0;
    for (const Caso &c : casi) {
        // n is raised first, so the five cases get the numbers 2 to 6 and do not collide with the
        // place from SetUp.
        const QString numero = QString::number(++n + 1);
        spiaggia.posto(QStringLiteral("OMB"), numero, n, 0, Rosso);
        spiaggia.riga(spiaggia.prenotazione(n, c.saldato, c.acconto), QStringLiteral("OMB"), numero, giorno(1, 7), giorno(5, 7));
    }
    const auto posti = mappa.Leggi(giorno(2, 7), giorno(2, 7), true);
    // One place from SetUp plus the five added here; case i is therefore found at position i + 1.
    ASSERT_EQ(posti.size(), 6u);
    EXPECT_TRUE(posti[0].pagamento.isEmpty()); // free
    for (std::size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(posti[i + 1].pagamento, QString::fromUtf8(casi[i].stato)) << i;
    // With the payment view off no state is read.
    for (const PostoMappa &posto : mappa.Leggi(giorno(2, 7), giorno(2, 7), false))
        EXPECT_TRUE(posto.pagamento.isEmpty());
}

TEST_F(MappaSpiaggiaTest, DueRigheNelPeriodoNonDannoUnaPrenotazione)
{
    spiaggia.riga(spiaggia.prenotazione(1, 0, 0.0), QStringLiteral("OMB"), QStringLiteral("1"), giorno(1, 7), giorno(3, 7));
    spiaggia.riga(spiaggia.prenotazione(2, 0, 0.0), QStringLiteral("OMB"), QStringLiteral("1"), giorno(4, 7), giorno(6, 7));
    const auto o = mappa.ArticoloOccupato(QStringLiteral("OMB"), QStringLiteral("1"), giorno(1, 7), giorno(10, 7));
    EXPECT_EQ(o.righe, 2);
    // With two bookings in the period there is no single one to name, so the result is 0 while
    // righe still counts both.
    EXPECT_EQ(o.prenotazione, 0);
}

TEST_F(MappaSpiaggiaTest, CalendarioDaGiugnoAOttobre)
{
    const std::int32_t p = spiaggia.prenotazione(1, 0, 0.0);
    spiaggia.riga(p, QStringLiteral("OMB"), QStringLiteral("1"), giorno(12, 7), giorno(12, 7));
    // Together with the one-day row above, this leaves 13 July free between two taken stretches.
    spiaggia.riga(p, QStringLiteral("OMB"), QStringLiteral("1"), giorno(14, 7), giorno(20, 7));
    const auto g = mappa.Calendario(QStringLiteral("OMB"), QStringLiteral("1"), giorno(15, 6), 0, giorno(10, 7), giorno(15, 7));
    // Each month fills 32 slots: slot 0 is its title and slots 1 to 31 its days. 12 July is (7 -
    // 6) * 32 + 12 = 44.
    const auto bottone = [&](int mese, int d) { return g[std::size_t((mese - 6) * 32 + d)]; };
    EXPECT_EQ(g[0].testo, "GIUGNO");
    EXPECT_EQ(g[4 * 32].testo, "OTTOBRE");
    EXPECT_FALSE(bottone(6, 31).visibile);  // 31 June
    EXPECT_FALSE(bottone(9, 31).visibile);  // 31 September
    EXPECT_TRUE(bottone(7, 31).visibile);
    // A booking of one day is plain red, while the days of the longer row are light red.
    EXPECT_EQ(bottone(7, 12).colore, MappaSpiaggia::Rosso);
    EXPECT_EQ(bottone(7, 13).colore, MappaSpiaggia::VerdeScuro); // a free Sunday
    for (int d = 14; d <= 20; ++d)
        EXPECT_EQ(bottone(7, d).colore, MappaSpiaggia::RossoChiaro) << d;
    // 21 July 2025 is a Monday, so a free weekday shows the lighter green, not the Sunday one.
    EXPECT_EQ(bottone(7, 21).colore, MappaSpiaggia::Verde);
    EXPECT_EQ(bottone(6, 1).colore, MappaSpiaggia::VerdeScuro); // 1 June 2025 is a Sunday
    // Bold marks the requested period, 10 to 15 July, both ends included, whatever the colour of
    // the day.
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(bottone(7, d).grassetto, d >= 10 && d <= 15) << d;
    // From October the five months end in December: the start stays at August.
    const auto ottobre = mappa.Calendario(QStringLiteral("OMB"), QStringLiteral("1"), giorno(1, 10), 0, giorno(1, 10), giorno(1, 10));
    EXPECT_EQ(ottobre[0].testo, "AGOSTO");
    EXPECT_EQ(ottobre[4 * 32].testo, "DICEMBRE");
}

} // namespace

} // namespace vm::beach::test
