// The arrival numbers of the year: the next one proposed and the check of a number typed.
#include "bookings/BookingsTestArchive.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/NumeriArrivo.h"
#include "bookings/RigheAnagrafiche.h"

namespace vm::bookings::test {

namespace {

// The archive holds the stored guests and the list stands for the guest lines of an open form; the
// number proposed is one above the highest found in the two.
class NumeriArrivoTest : public BookingsRulesTest
{
protected:
    // A stored guest with an arrival number, of a booking of its own unless given.
    std::int32_t arrivo(int numero, const vm::DateTime &data, std::int32_t prenotazione = 0, const db::Value &azienda = db::Value())
    {
        // Without a booking given, the guest gets a new one dated 2025, so a guest of another year
        // differs by DataArrivo alone.
        if (prenotazione == 0)
            prenotazione = archivio.prenotazione(++m_numero, giorno(1, 1, 2025));
        return archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                           {"RagSociale", QStringLiteral("Ospite")},
                                                                                           {"NroArrivo", numero},
                                                                                           {"DataArrivo", data},
                                                                                           {"CodiceAzienda", azienda}});
    }

    // Lines with the arrival number filled and the other columns left null; an empty text makes a
    // line without a number.
    static RigheAnagrafiche lista(std::initializer_list<const char *> numeri)
    {
        RigheAnagrafiche g;
        for (const char *n : numeri) {
            QStringList riga(MappaAnagrafiche::Colonne);
            riga[MappaAnagrafiche::NroArrivo] = QString::fromUtf8(n);
            g.righe().aggiungi(riga);
        }
        return g;
    }

    // Booking 0 stands for one not stored yet; without azienda the numbers of all companies count
    // together.
    std::int32_t prossimo(std::int32_t prenotazione, const RigheAnagrafiche &g, const std::optional<QString> &azienda = std::nullopt)
    {
        return NumeriArrivo(archivio.stato, errori).prossimo(prenotazione, azienda, g);
    }

    int m_numero = 0;
};

TEST_F(NumeriArrivoTest, TheNextNumberFollowsTheYearAndTheList)
{
    EXPECT_EQ(prossimo(0, lista({})), 1);
    for (int n : {1, 3})
        arrivo(n, giorno(2, 3, 2025));
    // Highest stored 3, highest in the list 7, so 8: the gaps at 2, 4 and 6 are not filled and the
    // blank line is passed over.
    EXPECT_EQ(prossimo(0, lista({"5", "7", ""})), 8);
    for (int n : {9, 4})
        arrivo(n, giorno(10, 7, 2025));
    // The stored 9 beats the 4 of the list, though 4 was written after it.
    EXPECT_EQ(prossimo(0, lista({"2", "4"})), 10);
    // Other years never count, whatever their numbers.
    arrivo(40, giorno(31, 12, 2024));
    arrivo(41, giorno(1, 1, 2026));
    EXPECT_EQ(prossimo(0, lista({})), 10);
    // The booking's own stored rows give way to its list.
    const std::int32_t questa = archivio.prenotazione(90, giorno(1, 7, 2025));
    arrivo(25, giorno(14, 7, 2025), questa);
    // The stored 25 belongs to questa and is left out, so the 11 of its list beats the stored 9.
    EXPECT_EQ(prossimo(questa, lista({"11"})), 12);
    EXPECT_EQ(prossimo(0, lista({"11"})), 26); // not saved yet: every stored row counts
}

TEST_F(NumeriArrivoTest, EachCompanyNumbersApartButATakenNumberIsTakenForAll)
{
    arrivo(6, giorno(2, 3, 2025), 0, QStringLiteral("AZ1"));
    arrivo(15, giorno(2, 3, 2025), 0, QStringLiteral("AZ2"));
    EXPECT_EQ(prossimo(0, lista({}), QStringLiteral("AZ1")), 7);
    // The company code matches whatever its case: az2 finds the 15 of AZ2.
    EXPECT_EQ(prossimo(0, lista({}), QStringLiteral("az2")), 16);
    EXPECT_EQ(prossimo(0, lista({})), 16);

    NumeriArrivo numeri(archivio.stato, errori);
    EXPECT_TRUE(numeri.usato(15));
    EXPECT_TRUE(numeri.usato(6));
    EXPECT_FALSE(numeri.usato(7));
    // A 7 of 2024 leaves the 7 of 2025 free.
    arrivo(7, giorno(30, 12, 2024));
    EXPECT_FALSE(numeri.usato(7));
}

} // namespace

} // namespace vm::bookings::test
