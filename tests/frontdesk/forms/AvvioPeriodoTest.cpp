// The board's period chosen as the operator chooses it: the drop-down calendars of "DA DATA" and
// "A DATA" opened by the mouse or by the keys, a day picked there, then a room clicked.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomBoardTestSupport.h"
#include "frontdesk/forms/RoomCell.h"

#include "support/Operatore.h"

#include "core/FixedClock.h"
#include "ui/DatePicker.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

using vm::test::Con;

class AvvioPeriodo : public test::StartUpProgram, public ::testing::WithParamInterface<Con>
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        const QString archive = useBoardArchive();
        test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
        test::addRoom(archive, QStringLiteral("102"), 1, 1, 0);
        ctx.bookingTarget = &target;
    }

    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2026, 12, 17, 9, 0)};
    roomboardtest::RecordingTarget target{stato};
};

TEST_P(AvvioPeriodo, TheDaysPickedOnTheCalendarsAreTheBoardsPeriodAndTheBookingsDates)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.UpDown1->stepUp(); // floor 1
    avvio.activateWindow();
    settle();
    ASSERT_EQ(avvio.tabellone->cellCount(), 2);
    const int prima = avvio.aggiornamenti();

    vm::test::scegliGiorno(avvio.Dal, QDate(2026, 12, 19), GetParam());
    EXPECT_EQ(avvio.Dal->text(), QStringLiteral("19/12/2026"));
    EXPECT_EQ(avvio.aggiornamenti(), prima + 1); // the board is redrawn at once
    vm::test::scegliGiorno(avvio.Al, QDate(2026, 12, 22), GetParam());
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("22/12/2026"));
    EXPECT_EQ(avvio.aggiornamenti(), prima + 2);
    EXPECT_EQ(avvio.tabellone->period().dal, vm::DateTime::fromDate(2026, 12, 19));
    EXPECT_EQ(avvio.tabellone->period().al, vm::DateTime::fromDate(2026, 12, 22));

    // The calendar closed on the day it showed redraws nothing.
    avvio.Al->setFocus(Qt::TabFocusReason);
    QTest::keyClick(avvio.Al, Qt::Key_F4);
    QCalendarWidget *calendar = avvio.Al->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(avvio.aggiornamenti(), prima + 2);

    // A click on a free room books it for the days picked.
    RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("101")));
    ASSERT_NE(cella, nullptr);
    QTest::mouseClick(cella, Qt::LeftButton, {}, cella->rect().center());
    ASSERT_EQ(target.shows.size(), 1u);
    EXPECT_EQ(target.shows[0].rooms, (std::vector<std::array<QString, 3>>{
                                         {QStringLiteral("101"), QStringLiteral("19/12/2026"), QStringLiteral("22/12/2026")}}));
}

// "A DATA" typed over as a whole: the date typed, never another; a text that is no date told and
// refused. The period the board is then moved and redrawn with starts from the date typed.
TEST_P(AvvioPeriodo, ADateTypedWholeIsTheDateTypedOrIsRefused)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.UpDown1->stepUp(); // floor 1
    avvio.activateWindow();
    settle();
    ASSERT_EQ(avvio.Al->text(), QStringLiteral("18/12/2026"));

    vm::test::scriviData(avvio.Al, QStringLiteral("21/12/2026"), GetParam());
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("21/12/2026"));
    EXPECT_EQ(avvio.Al->value(), vm::DateTime::fromDate(2026, 12, 21));
    EXPECT_EQ(avvio.Dal->value(), vm::DateTime::fromDate(2026, 12, 17));

    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    vm::test::scriviData(avvio.Al, QStringLiteral("31/11/2026"), GetParam());
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("21/12/2026"));
    EXPECT_EQ(avvio.Al->value(), vm::DateTime::fromDate(2026, 12, 21));

    // One day on, redrawn after the delay: the booking a room click hands over runs to the 22nd.
    const int prima = avvio.aggiornamenti();
    QTest::mouseClick(avvio.PiuPartenza, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return avvio.aggiornamenti() > prima; }, 5000));
    EXPECT_EQ(avvio.tabellone->period().al, vm::DateTime::fromDate(2026, 12, 22));
    RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("101")));
    ASSERT_NE(cella, nullptr);
    QTest::mouseClick(cella, Qt::LeftButton, {}, cella->rect().center());
    ASSERT_EQ(target.shows.size(), 1u);
    EXPECT_EQ(target.shows[0].rooms, (std::vector<std::array<QString, 3>>{
                                         {QStringLiteral("101"), QStringLiteral("17/12/2026"), QStringLiteral("22/12/2026")}}));
}

// A date typed into "A DATA" and confirmed, by Enter or by leaving the box, is the board's period
// at once: a room clicked right after is booked to the day typed, with no refresh to wait for.
TEST_P(AvvioPeriodo, ADateTypedIsTheBoardsPeriodAtOnce)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.UpDown1->stepUp(); // floor 1
    avvio.activateWindow();
    settle();
    const int prima = avvio.aggiornamenti();

    vm::test::scriviData(avvio.Al, QStringLiteral("23/12/2026"), GetParam());
    EXPECT_EQ(avvio.aggiornamenti(), prima + 1) << "redrawn at once";
    EXPECT_EQ(avvio.tabellone->period().al, vm::DateTime::fromDate(2026, 12, 23));
    RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("101")));
    ASSERT_NE(cella, nullptr);
    QTest::mouseClick(cella, Qt::LeftButton, {}, cella->rect().center());
    ASSERT_EQ(target.shows.size(), 1u);
    EXPECT_EQ(target.shows[0].rooms, (std::vector<std::array<QString, 3>>{
                                         {QStringLiteral("101"), QStringLiteral("17/12/2026"), QStringLiteral("23/12/2026")}}));

    // Typed and left with Tab: the period at once too; the same date confirmed again redraws nothing.
    avvio.Al->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(avvio.Al, QStringLiteral("24/12/2026"));
    QTest::keyClick(avvio.Al, Qt::Key_Tab);
    settle();
    EXPECT_EQ(avvio.tabellone->period().al, vm::DateTime::fromDate(2026, 12, 24));
    const int dopo = avvio.aggiornamenti();
    EXPECT_EQ(dopo, prima + 2);
    vm::test::scriviData(avvio.Al, QStringLiteral("24/12/2026"), GetParam());
    EXPECT_EQ(avvio.aggiornamenti(), dopo);

    // A text that is no date is refused and the period stays as shown.
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    vm::test::scriviData(avvio.Al, QStringLiteral("31/11/2026"), GetParam());
    EXPECT_EQ(avvio.tabellone->period().al, vm::DateTime::fromDate(2026, 12, 24));
    EXPECT_EQ(avvio.aggiornamenti(), dopo);
}

INSTANTIATE_TEST_SUITE_P(ConMouseETastiera, AvvioPeriodo, ::testing::Values(Con::Mouse, Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

} // namespace
