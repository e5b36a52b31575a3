// Every caption, heading and value of the booking forms is whole at the program's font.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/F_ListaPrenotazioni.h"

#include "support/TestiInteri.h"

namespace vm::bookings::test {

namespace {

class TestiInteriPrenotazioni : public BookingsFormsTest
{
};

TEST_F(TestiInteriPrenotazioni, TheBookingFormWithARoomItsGuestAndTheFullPriceListWarning)
{
    // December: the summer price list does not cover it, and its warning shows.
    const std::int32_t p = archivio.prenotazione(12, giorno(1, 12, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(17, 12, 2025), giorno(20, 12, 2025), 1234.5);
    archivio.ospite(p, QStringLiteral("Rossi Anna"), 1, 1);
    consegna({{"102", "17/12/2025", "20/12/2025"}});
    F_Prenotazione &f = apri();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    forms.unloadAll();
    settle();
    F_Prenotazione &g = apri(p);
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&g));
}

TEST_F(TestiInteriPrenotazioni, TheDepositsAndTheListOfARoomsBookings)
{
    const std::int32_t p = archivio.prenotazione(12, giorno(1, 12, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(17, 12, 2025), giorno(20, 12, 2025), 1234.5);
    archivio.stato.consegne.IndicePrenotazioneDaAprire = p;
    archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
    F_Acconti &acconti = forms.show<F_Acconti>();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&acconti));
    F_ListaPrenotazioni &lista = forms.show<F_ListaPrenotazioni>();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&lista));
}

} // namespace

} // namespace vm::bookings::test
