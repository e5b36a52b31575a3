/*
 * Exercises the arithmetic of a booking's totals and the deletion of a booking against a test
 * archive. Each test writes its rows through archivio, then builds TotaliPrenotazione or
 * CancellazionePrenotazione over the same archivio.stato, so the class under test sees just those
 * rows. Results are checked as returned sums, or as row counts read straight from the tables. The
 * deletion tests also look at avvisi, where a failure must leave one notice and a success none.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/CancellazionePrenotazione.h"
#include "bookings/TotaliPrenotazione.h"

namespace vm::bookings::test {

namespace {

class TotaliTest : public BookingsRulesTest
{
protected:
    TotaliPrenotazione totali() const { return TotaliPrenotazione(archivio.stato, errori); }
};

TEST_F(TotaliTest, TheTotalAddsRoomsExtrasAndBoardLessTheDiscount)
{
    // The arguments are rooms, extras, discount, board: 500 + 47.50 - 20 + 84 = 611.50.
    EXPECT_DOUBLE_EQ(TotaliPrenotazione::totale(500.00, 35.50 + 12.00, 20.00, 84.00), 611.50);
    // A discount above the sum is not cut off at zero: 100 - 150 gives -50.
    EXPECT_DOUBLE_EQ(TotaliPrenotazione::totale(100.00, 0, 150.00, 0), -50.00);
}

TEST_F(TotaliTest, ExtrasTheFormDidNotLoadStillCount)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(3, 5, 2025));
    const std::int32_t caffe = archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Caffè"), 3, 1);
    archivio.accessorio(p, QStringLiteral("Telefono"), QStringLiteral("Ora 10:00"), 1.5, 2);
    archivio.accessorio(p, QStringLiteral("Ristorante"), QStringLiteral("Cena"), 40);
    archivio.acconto(p, 100);
    // The coffee's key is passed as already loaded, so its 3 is left out and 1.5 + 40 = 41.5
    // remains.
    EXPECT_DOUBLE_EQ(totali().accessoriNonCaricati(p, {caffe}), 41.5);
    EXPECT_DOUBLE_EQ(totali().accessoriNonCaricati(0, {}), 0.0);
}

TEST_F(TotaliTest, TheStoredSumsCountEveryLineAndTellWhenThereIsNone)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(3, 5, 2025));
    // With no lines the sums are empty optionals, not 0, so a caller can tell "nothing stored"
    // from "adds up to zero".
    EXPECT_FALSE(totali().archiviati(p).avere.has_value());
    EXPECT_FALSE(totali().archiviati(p).dare.has_value());
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
    archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Caffè"), 3, 1);
    archivio.acconto(p, 100);
    archivio.acconto(p, 50);
    const TotaliPrenotazione::Archiviati s = totali().archiviati(p);
    // The room and the extra make 400 + 3, the two deposits 100 + 50. The -1 makes a missing sum
    // fail the comparison instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(s.avere.value_or(-1), 403.0);
    EXPECT_DOUBLE_EQ(s.dare.value_or(-1), 150.0);
}

class CancellazioneTest : public BookingsRulesTest
{
protected:
    // Writes a booking with a room line, an extra, a deposit and a guest, which righeDi counts as
    // 5 rows.
    std::int32_t completa(int numero) const
    {
        const std::int32_t p = archivio.prenotazione(numero, giorno(3, 5, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        archivio.accessorio(p, QStringLiteral("Ristorante"), QStringLiteral("Cena"), 40);
        archivio.acconto(p, 100);
        archivio.ospite(p, QStringLiteral("Rossi Anna"), 1);
        return p;
    }
    // Adds up the booking's own row, its movements and its guests; for a booking from completa
    // that is 1 + 3 + 1 = 5. A new row in completa changes the 5 expected in both tests below.
    std::int64_t righeDi(std::int32_t p) const
    {
        return archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Indice = ?"), {p})
               + archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"), {p})
               + archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                               " WHERE IndicePrenotazioneAssociata = ?"),
                                {p});
    }
};

TEST_F(CancellazioneTest, EverythingOfTheBookingGoesAndTheDocumentsStay)
{
    const std::int32_t p = completa(1);
    // The second booking has the same room and dates, so a delete not limited to the key would
    // show in its count.
    const std::int32_t altra = completa(2);
    archivio.db().execute(QStringLiteral("INSERT INTO Testate (DataDoc, NroDoc, TipoDoc, RagSociale) VALUES (?, ?, ?, ?)"),
                          {giorno(5, 8, 2025), 5, QStringLiteral("Fattura"), QStringLiteral("Rossi Anna")});
    CancellazionePrenotazione cancellazione(archivio.stato, errori);
    ASSERT_TRUE(cancellazione.esiste(p));
    ASSERT_TRUE(cancellazione.cancella(p));
    EXPECT_FALSE(cancellazione.esiste(p));
    EXPECT_EQ(righeDi(p), 0);
    EXPECT_EQ(righeDi(altra), 5);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM Testate")), 1);
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(CancellazioneTest, AFailureLeavesTheBookingWhole)
{
    const std::int32_t p = completa(1);
    // RAISE(ABORT) undoes only the statement that fails, not the earlier ones of a transaction.
    // The 5 rows found afterwards therefore show that cancella itself takes back whatever it had
    // already deleted.
    archivio.db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE DELETE ON TabellaAnagraficheAssociatePrenotazioni"
                                         " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    EXPECT_FALSE(CancellazionePrenotazione(archivio.stato, errori).cancella(p));
    EXPECT_EQ(righeDi(p), 5);
    // Must stop the test when it fails, because the next line reads element 0.
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("Attenzione, la prenotazione non è stata cancellata.")));
}

} // namespace

} // namespace vm::bookings::test
