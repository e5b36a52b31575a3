// The board's period chosen as the operator chooses it: the drop-down calendars of "DA DATA" and
// "A DATA" opened by the mouse or by the keys, a day picked there, then a room clicked.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomBoardTestSupport.h"
#include "frontdesk/forms/RoomCell.h"

#include "core/FixedClock.h"
#include "ui/DatePicker.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

enum class Scelta { Mouse, Tasti };

class AvvioPeriodo : public test::StartUpProgram, public ::testing::WithParamInterface<Scelta>
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        const QString archive = useArchive();
        test::setSetting(archive, QStringLiteral("Righe"), 4);
        test::setSetting(archive, QStringLiteral("Colonne"), 6);
        test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
        test::addRoom(archive, QStringLiteral("102"), 1, 1, 0);
        ctx.bookingTarget = &target;
    }

    // The calendar of the picker opened as the operator opens it: a click on its arrow, or F4
    // with the focus in the box.
    static QCalendarWidget *apriCalendario(vm::ui::DatePicker *picker, Scelta scelta)
    {
        if (scelta == Scelta::Mouse) {
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 5, picker->height() / 2));
        } else {
            picker->setFocus(Qt::TabFocusReason);
            QTest::keyClick(picker, Qt::Key_F4);
        }
        QCalendarWidget *calendar = picker->calendarWidget();
        EXPECT_TRUE(calendar->isVisible());
        return calendar;
    }

    // The day picked in the open calendar: clicked, or reached with the arrows and Enter.
    static void scegliGiorno(QCalendarWidget *calendar, const QDate &giorno, Scelta scelta)
    {
        auto *days = calendar->findChild<QTableView *>();
        ASSERT_NE(days, nullptr);
        if (scelta == Scelta::Mouse) {
            QModelIndex cella;
            for (int r = 0; r < days->model()->rowCount() && !cella.isValid(); ++r)
                for (int c = 0; c < days->model()->columnCount(); ++c) {
                    const QModelIndex i = days->model()->index(r, c);
                    if (days->model()->data(i).toString() == QString::number(giorno.day()) && r > 0) {
                        cella = i;
                        break;
                    }
                }
            ASSERT_TRUE(cella.isValid());
            QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cella).center());
        } else {
            QWidget *popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QWidget *keys = popup->focusWidget() ? popup->focusWidget() : days;
            for (int i = calendar->selectedDate().daysTo(giorno); i > 0; --i)
                QTest::keyClick(keys, Qt::Key_Right);
            QTest::keyClick(keys, Qt::Key_Return);
        }
        EXPECT_FALSE(calendar->isVisible());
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

    scegliGiorno(apriCalendario(avvio.Dal, GetParam()), QDate(2026, 12, 19), GetParam());
    EXPECT_EQ(avvio.Dal->text(), QStringLiteral("19/12/2026"));
    EXPECT_EQ(avvio.aggiornamenti(), prima + 1); // the board is redrawn at once
    scegliGiorno(apriCalendario(avvio.Al, GetParam()), QDate(2026, 12, 22), GetParam());
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("22/12/2026"));
    EXPECT_EQ(avvio.aggiornamenti(), prima + 2);
    EXPECT_EQ(avvio.tabellone->period().dal, vm::DateTime::fromDate(2026, 12, 19));
    EXPECT_EQ(avvio.tabellone->period().al, vm::DateTime::fromDate(2026, 12, 22));

    // The calendar closed on the day it showed redraws nothing.
    QCalendarWidget *calendar = apriCalendario(avvio.Al, GetParam());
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

INSTANTIATE_TEST_SUITE_P(ConMouseETastiera, AvvioPeriodo, ::testing::Values(Scelta::Mouse, Scelta::Tasti),
                         [](const ::testing::TestParamInfo<Scelta> &caso) {
                             return caso.param == Scelta::Mouse ? std::string("Mouse") : std::string("Tasti");
                         });

} // namespace
