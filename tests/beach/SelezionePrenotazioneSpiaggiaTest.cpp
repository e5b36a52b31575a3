/*
 * Checks the lookup that lists the bookings holding one beach place in a given period. Bookings
 * and their place lines are first written into a test archive, then the lookup is called on that
 * same database twice: with a period that touches two of the lines, and with one that falls
 * between them.
 */
#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "beach/SelezionePrenotazioneSpiaggia.h"

namespace vm::beach::test {

namespace {

TEST_F(SpiaggiaRulesTest, ThePickerListsThePlacesLinesThatMeetThePeriodBothEndsIncluded)
{
    const std::int32_t uno = archivio.prenotazione(1, giornoSpiaggia(1, 7, 2025));
    const std::int32_t due = archivio.prenotazione(2, giornoSpiaggia(1, 7, 2025));
    archivio.posto(uno, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(1, 7, 2025), giornoSpiaggia(10, 7, 2025));
    archivio.posto(due, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(20, 7, 2025), giornoSpiaggia(25, 7, 2025));
    archivio.posto(due, QStringLiteral("01"), QStringLiteral("05"), giornoSpiaggia(10, 7, 2025), giornoSpiaggia(12, 7, 2025));
    archivio.posto(due, QStringLiteral("02"), QStringLiteral("5"), giornoSpiaggia(10, 7, 2025), giornoSpiaggia(12, 7, 2025));
    archivio.acconto(uno, 10);
    const auto db = archivio.db();
    // 10 to 20 July touches the first line only on its last day and the second only on its first.
    // The lines with number 05 and with code 02 cover 10 July too, yet stay out.
    const auto righe = SelezionePrenotazioneSpiaggia::righe(db, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(10, 7, 2025),
                                                            giornoSpiaggia(20, 7, 2025));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].prenotazione, due); // the line written last first
    EXPECT_EQ(righe[0].dal, QStringLiteral("20/07/2025"));
    EXPECT_EQ(righe[1].prenotazione, uno);
    EXPECT_EQ(righe[1].al, QStringLiteral("10/07/2025"));
    // 11 to 19 July fits between the line ending on the 10th and the one starting on the 20th.
    EXPECT_TRUE(SelezionePrenotazioneSpiaggia::righe(db, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(11, 7, 2025),
                                                     giornoSpiaggia(19, 7, 2025))
                    .isEmpty());
}

} // namespace

} // namespace vm::beach::test
