// Every caption, heading and value of the booking forms is whole at the program's font.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/F_ListaPrenotazioni.h"

#include "support/TestPictures.h"
#include "support/TestiInteri.h"

#include "bookings/forms/PannelloClienti.h"

#include <QComboBox>

namespace vm::bookings::test {

namespace {

// Adds nothing to BookingsFormsTest; the separate name only groups these tests in a suite of their
// own.
class TestiInteriPrenotazioni : public BookingsFormsTest
{
};

// The form is checked in two states: first a new booking fed by the handed-over room 102, then
// stored booking p with its room 101 and its guest. Both are needed, since each state fills
// different boxes.
TEST_F(TestiInteriPrenotazioni, TheBookingFormWithARoomItsGuestAndTheFullPriceListWarning)
{
    // December: the summer price list does not cover it, and its warning shows.
    const std::int32_t p = archivio.prenotazione(12, giorno(1, 12, 2025));
    // An amount with four whole digits and a decimal makes the price cell wider than a round
    // figure would.
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(17, 12, 2025), giorno(20, 12, 2025), 1234.5);
    archivio.ospite(p, QStringLiteral("Rossi Anna"), 1, 1);
    // Each entry is room, arrival and departure, and must be handed over before apri() opens the
    // form.
    consegna({{"102", "17/12/2025", "20/12/2025"}});
    F_Prenotazione &f = apri();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    // Unloading first means booking p is read by a newly opened form, not by one still holding
    // room 102; f is not used after this.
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
    // The shared state has to name the booking and its kind before the deposits form is shown.
    archivio.stato.consegne.IndicePrenotazioneDaAprire = p;
    archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
    F_Acconti &acconti = forms.show<F_Acconti>();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&acconti));
    F_ListaPrenotazioni &lista = forms.show<F_ListaPrenotazioni>();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&lista));
}

// The names the booking form's boxes show in use, the longest of each kind whole: price lists, boards
// and document types.
TEST_F(TestiInteriPrenotazioni, ThePriceListsBoardsAndDocumentTypesInTheirBoxes)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = apri();
    settle();
    PannelloClienti &c = *f.Clienti;
    // Both price list boxes take the same name, so one check of the form covers the two. "ESTATE"
    // is there beside "Estate" because capitals run wider.
    for (const char *listino : {"Base", "Estate", "ESTATE", "Inverno", "Bassa Stagione"}) {
        f.ListinoCamere->setEditText(QString::fromUtf8(listino));
        c.ListinoTrattamenti->setEditText(QString::fromUtf8(listino));
        EXPECT_TRUE(vm::test::testiInteri(&f)) << listino;
    }
    // The price list boxes keep "Bassa Stagione" from the loop above, so the texts are checked
    // together and not one at a time.
    for (const char *trattamento : {"Pernottamento", "Pernottamento e Colazione", "Mezza Pensione", "Pensione Completa"}) {
        c.TipoTrattamento->setEditText(QString::fromUtf8(trattamento));
        EXPECT_TRUE(vm::test::testiInteri(&f)) << trattamento;
    }
    for (const char *tipo : {"CARTA DI IDENTITA'", "PASSAPORTO ORDINARIO", "PASSAPORTO DIPLOMATICO", "CARTA IDENTITA' ELETTRONICA"}) {
        c.TipoDocumento->setEditText(QString::fromUtf8(tipo));
        EXPECT_TRUE(vm::test::testiInteri(&f)) << tipo;
    }
    vm::test::TestPictures::save(f.grab(), QStringLiteral("prenotazione-ospiti-tipo-documento.png"));
}

} // namespace

} // namespace vm::bookings::test
