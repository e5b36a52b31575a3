#include "bookings/BookingsTestArchive.h"

#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/RegistrazionePrenotazione.h"

namespace vm::bookings::test {

namespace {

class NumerazioneTest : public BookingsRulesTest
{
protected:
    std::int32_t prossimo() const { return NumerazionePrenotazioni(archivio.db()).prossimo(giorno(15, 7, 2025)); }
    bool libero(std::int32_t indice, int numero, const vm::DateTime &data) const
    {
        return NumerazionePrenotazioni(archivio.db()).libero(indice, numero, data);
    }
};

TEST_F(NumerazioneTest, TheNextNumberFollowsTheYearsHighest)
{
    EXPECT_EQ(prossimo(), 1);
    archivio.prenotazione(40, giorno(3, 12, 2024)); // another year does not count
    EXPECT_EQ(prossimo(), 1);
    archivio.prenotazione(1, giorno(2, 1, 2025));
    archivio.prenotazione(2, giorno(5, 3, 2025));
    archivio.prenotazione(7, giorno(1, 7, 2025));
    EXPECT_EQ(prossimo(), 8); // gaps are never filled
    archivio.prenotazione(0, giorno(2, 7, 2025));
    archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"DataPrenotazione", giorno(3, 7, 2025)}});
    EXPECT_EQ(prossimo(), 8);
}

TEST_F(NumerazioneTest, ANumberIsFreeUnlessAnotherBookingOfItsYearHasIt)
{
    const std::int32_t sette = archivio.prenotazione(7, giorno(1, 7, 2025));
    const std::int32_t altra = archivio.prenotazione(7, giorno(1, 8, 2025)); // a duplicate already stored
    archivio.prenotazione(3, giorno(1, 2, 2024));

    EXPECT_FALSE(libero(0, 7, giorno(20, 7, 2025)));          // a new booking
    EXPECT_TRUE(libero(0, 7, giorno(20, 7, 2024)));           // another year
    EXPECT_TRUE(libero(0, 3, giorno(20, 7, 2025)));
    EXPECT_FALSE(libero(0, 3, giorno(1, 1, 2024)));           // a date moved into the year of the other
    EXPECT_TRUE(libero(sette, 7, giorno(1, 7, 2025)));        // stored again with its own number
    EXPECT_TRUE(libero(altra, 7, giorno(1, 8, 2025)));
    EXPECT_FALSE(libero(altra, 3, giorno(1, 8, 2024)));       // changed to a number in use
    EXPECT_TRUE(libero(altra, 9, giorno(1, 8, 2025)));
}

TEST_F(NumerazioneTest, TheFormsCheckReadsTheNumberAsItWillBeStored)
{
    archivio.prenotazione(1, giorno(1, 7, 2025));
    const RegistrazionePrenotazione registrazione(archivio.stato, errori, sky);
    TestataPrenotazione t;
    t.dataPrenotazione = QStringLiteral("15/07/2025");
    t.numeroPrenotazione = QStringLiteral("1.000"); // stored as 1: the number of the other booking
    EXPECT_FALSE(registrazione.numeroLibero(t));
    t.numeroPrenotazione = QStringLiteral("2");
    EXPECT_TRUE(registrazione.numeroLibero(t));
}

} // namespace

} // namespace vm::bookings::test
