/*
 * Drives a calendar strip of fixed width and checks what it shows and emits for a period of 10 to
 * 11 May 2026. CreaCalendario_Click lays out the days, setRoom fills their halves with one room's
 * bookings, and two calls of Giorno_Click choose a period. The tests share one way of counting:
 * cell 1 is 25 April, so a day of May sits in the cell of its number plus 6, and 10 May is cell
 * 16. Those indexes hold for the width given in SetUp.
 */
#include "RoomBoardTestSupport.h"

#include "frontdesk/forms/CalendarStrip.h"

#include <QSignalSpy>
#include <QTest>

using namespace vm::frontdesk;
using occupancytest::date;

namespace {

class CalendarStripWidget : public roomboardtest::RoomBoardTest
{
protected:
    void SetUp() override
    {
        // Has to come first: the strip is built from *stato and *errori.
        RoomBoardTest::SetUp();
        strip = std::make_unique<CalendarStrip>(*stato, *errori);
        // At 15 twips a pixel, 1027 pixels make the 15 405 twips. Another width can change the
        // number of days and with it the cell indexes in the tests.
        strip->resize(1027, 60); // 15 405 twips: N = 33
    }
    std::unique_ptr<CalendarStrip> strip;
};

TEST_F(CalendarStripWidget, BuildsTheDaysRoundThePeriod)
{
    stato->programma.NomiMesi[4] = QStringLiteral("Aprile");
    strip->CreaCalendario_Click({date(QStringLiteral("10/05/2026")), date(QStringLiteral("11/05/2026"))},
                                RoomBoardStyle::PorteClassiche);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(strip->stripLayout().giorni, 33);
    EXPECT_EQ(strip->Giorno[1].text(), QStringLiteral("25"));
    EXPECT_EQ(strip->Giorno[32].text(), QStringLiteral("26"));
    EXPECT_FALSE(strip->Giorno[32].isHidden());
    // Cell 33 may be absent or merely hidden. Asking contains() first keeps the subscript from
    // being evaluated for a missing cell.
    EXPECT_FALSE(strip->Giorno.contains(33) && !strip->Giorno[33].isHidden());
    EXPECT_EQ(strip->Giorno[16].backColour(), boardRgb(96, 92, 235)); // Sunday 10 May
    EXPECT_EQ(strip->Mese[0].text(), QStringLiteral("APRILE"));
    EXPECT_EQ(strip->Mese[1].text(), QStringLiteral("MAGGIO"));
    EXPECT_TRUE(strip->StatoAM[33].isHidden());
    // The bar from the middle of the first night's day to the middle of the next.
    EXPECT_EQ(strip->IntervalloSelezionato->x(), strip->StatoAM[16].x());
    // 490 / 15 is 32.67, expected as 33 whole pixels.
    EXPECT_EQ(strip->IntervalloSelezionato->width(), 33); // 490 twips
    EXPECT_EQ(strip->StatoPM[1].backColour(), CalendarStripFill::freeColour(RoomBoardStyle::PorteClassiche));
}

TEST_F(CalendarStripWidget, ShowsTheBookingsOfTheRoomUnderThePointer)
{
    const auto booking = archive->prenotazione();
    archive->riga(booking, QStringLiteral("12"), QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"));
    archive->ospite(booking, QStringLiteral("12"), QStringLiteral("Verdi"), 1);
    strip->CreaCalendario_Click({date(QStringLiteral("10/05/2026")), date(QStringLiteral("11/05/2026"))},
                                RoomBoardStyle::PorteModerne);
    EXPECT_EQ(strip->StatoAM[16].text(), QString());

    strip->setRoom(QStringLiteral("12"));
    // StatoAM is the half that starts at midday and StatoPM the half before it, whatever the names
    // suggest. The stay from 10 to 12 May therefore starts in StatoAM[16], runs through cell 17
    // and ends in StatoPM[18], while StatoAM[18] is free for the next arrival.
    EXPECT_EQ(strip->StatoAM[16].text(), QStringLiteral(">"));
    EXPECT_EQ(strip->StatoPM[17].text(), QStringLiteral("."));
    EXPECT_EQ(strip->StatoPM[18].text(), QStringLiteral(">"));
    EXPECT_EQ(strip->StatoAM[18].text(), QString());
    EXPECT_EQ(strip->StatoAM[16].backColour(), CalendarStripFill::FirstBookingColour);
    EXPECT_TRUE(strip->StatoAM[16].font().bold());
    EXPECT_EQ(strip->StatoAM[16].font().pointSizeF(), 8);

    strip->setRoom(QString());
    EXPECT_EQ(strip->StatoAM[16].text(), QString());
    EXPECT_EQ(strip->StatoAM[16].backColour(), CalendarStripFill::freeColour(RoomBoardStyle::PorteModerne));
}

TEST_F(CalendarStripWidget, TwoDayClicksChooseThePeriod)
{
    strip->CreaCalendario_Click({date(QStringLiteral("10/05/2026")), date(QStringLiteral("11/05/2026"))},
                                RoomBoardStyle::PorteModerne);
    QSignalSpy started(strip.get(), &CalendarStrip::selezioneIniziata);
    QSignalSpy chosen(strip.get(), &CalendarStrip::periodoSelezionato);
    QSignalSpy focus(strip.get(), &CalendarStrip::focusOggi);

    strip->Giorno[20].click(); // 14 May
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0].toString(), QStringLiteral("14/05/2026"));
    EXPECT_EQ(started[0][1].toString(), QStringLiteral("Seleziona A Data ..."));
    // A rebuild for another period keeps the first day chosen.
    strip->CreaCalendario_Click({date(QStringLiteral("10/05/2026")), date(QStringLiteral("11/05/2026"))},
                                RoomBoardStyle::PorteModerne);
    strip->Giorno_Click(18); // 12 May: the earlier day becomes the first night
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<vm::DateTime>(), date(QStringLiteral("12/05/2026")));
    EXPECT_EQ(chosen[0][1].value<vm::DateTime>(), date(QStringLiteral("14/05/2026")));
    EXPECT_EQ(focus.size(), 2);
    EXPECT_FALSE(strip->primoGiorno().has_value());

    // The pending first day is dropped by NascondiSelezionaData, so the click on cell 4 starts a
    // new choice instead of closing the period 3 to 4: a third selezioneIniziata and still one
    // periodoSelezionato.
    strip->Giorno_Click(3);
    strip->NascondiSelezionaData();
    strip->Giorno_Click(4);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(started.size(), 3);
    // Clicks on a half day or a month name also give the focus back, without touching the choice.
    strip->StatoAM[5].click();
    EXPECT_EQ(focus.size(), 5);
    QTest::mouseClick(&strip->Mese[0], Qt::LeftButton);
    EXPECT_EQ(focus.size(), 6);
}

} // namespace
