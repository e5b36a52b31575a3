/*
 * Checks the booking history of a guest: the money totals and lists for beach bookings, the list
 * of room stays, and the rounding and euro format used for amounts. The fixture writes bookings
 * and the rows that tie guests to them into separate tables, and StoricoPrenotazioni joins them
 * again by key. What is collected follows from the settled flag, so the tests vary that flag, the
 * deposit and the number of times a guest appears in a booking.
 */
#include "guests/GuestsTestArchive.h"

#include "guests/StoricoPrenotazioni.h"

#include <gtest/gtest.h>

using namespace vm::guests;
using vm::guests::test::GuestsTestArchive;
using vm::guests::test::giorno;

namespace {

class StoricoPrenotazioniTest : public ::testing::Test
{
protected:
    // Adds a beach booking and returns its key, which cliente() needs to attach guests. Amounts
    // and the settled flag are passed as database values so that a test can also store NULL.
    std::int32_t spiaggia(int numero, const char *data, const vm::db::Value &totale, const vm::db::Value &acconto,
                          const vm::db::Value &saldato, const char *riferimento = "")
    {
        return archivio.add("TabellaPrenotazioniSpiaggia",
                            {{"NumeroPrenotazione", numero}, {"DataPrenotazione", giorno(data)}, {"Totale", totale},
                             {"TotaleAcconto", acconto}, {"Saldato", saldato}, {"Stato", "Confermata"}, {"Abbuono", 12.5},
                             {"Riferimento", riferimento}});
    }
    // Ties a guest to a booking. Calling it twice with the same pair makes two rows, and the
    // totals count both.
    void cliente(std::int32_t prenotazione, std::int32_t anagrafica, int riga, const char *nome)
    {
        archivio.add("TabellaAnagraficheAssociatePrenotazioniSpiaggia",
                     {{"IndicePrenotazioneAssociata", prenotazione}, {"IndiceCliente", anagrafica}, {"IndiceRiga", riga},
                      {"CodiceAnagrafica", QString::number(anagrafica)}, {"RagSociale", nome}, {"Telefono", "055"}});
    }

    GuestsTestArchive archivio;
    // Must stay declared after archivio: members are built in order of declaration, and this one
    // is constructed from the archive's state.
    StoricoPrenotazioni storico{archivio.stato, archivio.errori};
};

TEST_F(StoricoPrenotazioniTest, BeachTotalsCountSettledBookingsInFullAndOthersByTheirDeposits)
{
    const std::int32_t ospite = archivio.anagrafica({{"RagSociale", "Rossi"}});
    const std::int32_t altro = archivio.anagrafica({{"RagSociale", "Bianchi"}});
    const std::int32_t saldata = spiaggia(1, "10/06/2025", 100.0, 0.0, 1, "Fattura del 12/06/2025 n.ro 4");
    const std::int32_t aperta = spiaggia(2, "20/07/2025", 400.0, 50.0, 0);
    // A booking of another guest only; its 900 must not appear in the totals below.
    const std::int32_t diAltri = spiaggia(3, "01/08/2025", 900.0, 0.0, 0);
    cliente(saldata, ospite, 1, "Rossi");
    cliente(aperta, altro, 1, "Bianchi");
    cliente(aperta, ospite, 2, "Rossi");
    cliente(diAltri, altro, 1, "Bianchi");

    const auto totali = storico.TotaliSpiaggia(ospite);
    EXPECT_EQ(totali.totale, QStringLiteral("500,00 €"));
    // Only the open booking has something left to pay: 400 - 50 = 350. The settled one counts as
    // collected in full although its deposit is 0, so collected is 100 + 50 = 150.
    EXPECT_EQ(totali.daIncassare, QStringLiteral("350,00 €"));
    EXPECT_EQ(totali.incassato, QStringLiteral("150,00 €"));

    const auto righe = storico.PrenotazioniSpiaggia(ospite);
    ASSERT_EQ(righe.size(), 2);
    // The July booking comes before the June one, so the newest is first. The last column is empty
    // for an open booking and reads Saldato for a settled one.
    EXPECT_EQ(righe[0], (QStringList{QString::number(ospite), QString::number(aperta), QStringLiteral("2"), QStringLiteral("20/07/2025"),
                                     QStringLiteral("Confermata"), QStringLiteral("50,00"), QStringLiteral("400,00"), QString()}));
    EXPECT_EQ(righe[1][7], QStringLiteral("Saldato"));

    // The list shows every guest of the booking, not just the one searched for. The first column
    // is the key of the joining row: the settled booking took 1, so these two have 2 and 3.
    EXPECT_EQ(storico.ClientiPrenotazioneSpiaggia(aperta),
              (QList<QStringList>{{QStringLiteral("2"), QStringLiteral("1"), QString::number(aperta), QString::number(altro),
                                   QStringLiteral("Bianchi"), QString(), QStringLiteral("055")},
                                  {QStringLiteral("3"), QStringLiteral("2"), QString::number(aperta), QString::number(ospite),
                                   QStringLiteral("Rossi"), QString(), QStringLiteral("055")}}));
    const auto dati = storico.DatiPrenotazioneSpiaggia(saldata);
    ASSERT_TRUE(dati.has_value());
    EXPECT_EQ(dati->abbuono, QStringLiteral("12,50 €"));
    EXPECT_EQ(dati->riferimento, QStringLiteral("Fattura del 12/06/2025 n.ro 4"));
    EXPECT_FALSE(storico.DatiPrenotazioneSpiaggia(0).has_value());
}

TEST_F(StoricoPrenotazioniTest, AGuestTwiceInABookingCountsTwiceAndUnsettledDepositsMayExceedTheTotal)
{
    const std::int32_t ospite = archivio.anagrafica({{"RagSociale", "Rossi"}});
    const std::int32_t p = spiaggia(1, "10/06/2025", 100.0, 150.0, 0);
    // The settled flag is NULL here, which is neither settled nor open.
    const std::int32_t nulla = spiaggia(2, "11/06/2025", 1000.0, 0.0, vm::db::Value());
    cliente(p, ospite, 1, "Rossi");
    cliente(p, ospite, 2, "Rossi");
    cliente(nulla, ospite, 1, "Rossi");
    const auto totali = storico.TotaliSpiaggia(ospite);
    // The first booking counts once per joining row: 100 + 100 + 1000 = 1200.
    EXPECT_EQ(totali.totale, QStringLiteral("1.200,00 €"));
    // Each of the two rows leaves 100 - 150 = -50, and the booking with the NULL flag adds
    // nothing, which makes -100. Collected is the total less this amount, 1200 + 100 = 1300, so it
    // can exceed the total.
    EXPECT_EQ(totali.daIncassare, QStringLiteral("-100,00 €")) << "a booking with no settled flag is left out like a settled one";
    EXPECT_EQ(totali.incassato, QStringLiteral("1.300,00 €"));
    EXPECT_EQ(storico.PrenotazioniSpiaggia(ospite).size(), 3);
}

TEST_F(StoricoPrenotazioniTest, NoGuestGivesEmptyListsAndZeroTotals)
{
    // Key 0 stands for no guest. The totals must still be formatted as zero amounts, not left as
    // empty text.
    const auto totali = storico.TotaliSpiaggia(0);
    EXPECT_EQ(totali.totale, QStringLiteral("0,00 €"));
    EXPECT_EQ(totali.daIncassare, QStringLiteral("0,00 €"));
    EXPECT_EQ(totali.incassato, QStringLiteral("0,00 €"));
    EXPECT_TRUE(storico.PrenotazioniSpiaggia(0).isEmpty());
    EXPECT_TRUE(storico.Soggiorni(0).isEmpty());
    EXPECT_TRUE(storico.ClientiPrenotazioneSpiaggia(0).isEmpty());
}

TEST_F(StoricoPrenotazioniTest, RoomStaysNeedArrivalDepartureAndRoomNewestFirst)
{
    const std::int32_t ospite = archivio.anagrafica({{"RagSociale", "Rossi"}});
    auto soggiorno = [&](int prenotazione, const vm::db::Value &arrivo, const vm::db::Value &partenza, const vm::db::Value &camera) {
        archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                     {{"IndicePrenotazioneAssociata", prenotazione}, {"IndiceCliente", ospite}, {"DataArrivo", arrivo},
                      {"DataPartenza", partenza}, {"NroCameraCliente", camera}, {"NroArrivo", prenotazione},
                      {"TipoTrattamento", "Mezza Pensione"}});
    };
    soggiorno(1, giorno("01/06/2024"), giorno("05/06/2024"), "101");
    soggiorno(2, giorno("01/07/2025"), giorno("03/07/2025"), "12");
    // From here on each stay lacks one thing: the arrival, the departure, or the room, once as
    // empty text and once as NULL. Of the six stays only the first two are listed.
    soggiorno(3, vm::db::Value(), giorno("03/07/2025"), "12");
    soggiorno(4, giorno("01/07/2025"), vm::db::Value(), "12");
    soggiorno(5, giorno("01/07/2025"), giorno("03/07/2025"), "");
    soggiorno(6, giorno("01/07/2025"), giorno("03/07/2025"), vm::db::Value());
    const auto righe = storico.Soggiorni(ospite);
    ASSERT_EQ(righe.size(), 2);
    // mid(1) leaves the first column out of the comparison. Booking 2, from 2025, must come before
    // booking 1, from 2024, although it was added later.
    EXPECT_EQ(righe[0].mid(1), (QStringList{QStringLiteral("2"), QStringLiteral("01/07/2025"), QStringLiteral("03/07/2025"),
                                            QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("Mezza Pensione")}));
    EXPECT_EQ(righe[1][1], QStringLiteral("1"));
}

TEST(ArrotondamentoTest, HalvesGoToTheEvenCent)
{
    // 0.125 and 0.375 are exact in binary, so they are true halves of a cent: 12.5 goes down to
    // the even 12 and 37.5 goes up to the even 38. Rounding halves upwards would give 0.13 in the
    // first case.
    EXPECT_DOUBLE_EQ(StoricoPrenotazioni::arrotondaAlCentesimo(0.125), 0.12);
    EXPECT_DOUBLE_EQ(StoricoPrenotazioni::arrotondaAlCentesimo(0.375), 0.38);
    EXPECT_DOUBLE_EQ(StoricoPrenotazioni::arrotondaAlCentesimo(-2.5), -2.5);
    EXPECT_EQ(StoricoPrenotazioni::formatoEuro(1234.5), QStringLiteral("1.234,50 €"));
}

} // namespace
