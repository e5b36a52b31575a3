/*
 * Checks the small form controls and helpers against real Qt widgets: twips conversion, sparse
 * control arrays, the up-down arrows, the date picker, the Italian translation of Qt and the wait
 * cursor. Each test builds its own widgets, drives them through clicks, keys or setters, and
 * compares the state and signals that result. The translation and cursor tests touch state shared
 * by the whole application, so they also check that it is back as it was at the end.
 */
#include "support/GtestScriptedDialogs.h"
#include "support/QtPrinters.h"
#include "ui/BusyCursor.h"
#include "ui/ControlArray.h"
#include "ui/DatePicker.h"
#include "ui/QtItaliano.h"
#include "ui/Twips.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QTranslator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vm::ui;

namespace {

TEST(TwipsTest, FifteenToThePixel)
{
    struct Case {
        int twips;
        int pixels;
    };
    // Conversion divides by 15 and rounds to the nearest pixel: 400 / 15 is 26.67 and gives 27, 22
    // / 15 is 1.47 and gives 1, -200 / 15 is -13.33 and gives -13. As 15 is odd, whole twips never
    // fall exactly halfway.
    for (const Case &c : {Case{0, 0}, Case{15, 1}, Case{1440, 96}, Case{400, 27}, Case{390, 26}, Case{22, 1},
                          Case{7, 0}, Case{8, 1}, Case{-200, -13}, Case{3345, 223}}) {
        EXPECT_EQ(Twips::toPixels(c.twips), c.pixels) << c.twips;
    }
    EXPECT_EQ(Twips::fromPixels(223), 3345);
    // Edges convert on their own: a cell 390 twips on from one at 240 touches it.
    const QRect first = Twips::rect(240, 1110, 400, 310);
    const QRect second = Twips::rect(240 + 390, 1110, 400, 310);
    // The right edge is 640 / 15, rounded to 43, so the width is 43 - 16 = 27. The last pixel
    // column is then 42, where the second cell begins.
    EXPECT_EQ(first, QRect(16, 74, 27, 21));
    EXPECT_EQ(second.left(), 42);
}

TEST(ControlArrayTest, IndexesWithGapsAndHandlersGetTheIndex)
{
    QWidget form;
    ControlArray<QPushButton> days;
    // The form owns the buttons and is declared before the array, so the array goes first and the
    // form deletes the remaining buttons after it.
    for (int i : {1, 2, 7, 42})
        days.set(i, new QPushButton(&form));
    EXPECT_EQ(days.indexes(), (QList<int>{1, 2, 7, 42}));
    EXPECT_EQ(days.lowerBound(), 1);
    EXPECT_EQ(days.upperBound(), 42);
    EXPECT_FALSE(days.contains(3));
    EXPECT_EQ(days.value(3), nullptr);
    // A missing index is null through value() but throws through operator[], so code that may meet
    // a gap has to use value() or contains().
    EXPECT_THROW(days[3], std::out_of_range);
    EXPECT_EQ(days.indexOf(&days[7]), 7);

    QList<int> clicked;
    days.connectEach(&QPushButton::clicked, &form, [&](int index) { clicked << index; });
    days[42].click();
    days[1].click();
    EXPECT_EQ(clicked, (QList<int>{42, 1}));
    delete &days[2]; // a control that goes leaves a gap
    EXPECT_EQ(days.count(), 3);
}

TEST(UpDownTest, StepsWithinRangeAndReportsClicks)
{
    QLineEdit floor;
    UpDown arrows;
    arrows.setRange(0, 3);
    arrows.setBuddy(&floor);
    QStringList events;
    QObject::connect(&arrows, &UpDown::upClick, [&] { events << "up"; });
    QObject::connect(&arrows, &UpDown::downClick, [&] { events << "down"; });
    QObject::connect(&arrows, &UpDown::changed, [&] { events << QString::number(arrows.value()); });
    arrows.upButton()->click();
    floor.setText("2"); // the buddy's number is read back first
    arrows.stepUp();
    arrows.downButton()->click();
    arrows.setValue(0);
    arrows.stepDown();
    // Each change is reported before its click. setValue(0) gives "0" with no click, and stepDown
    // at the lower limit gives "down" with no change.
    EXPECT_EQ(events, (QStringList{"1", "up", "3", "up", "2", "down", "0", "down"}));
    EXPECT_EQ(floor.text(), "0");
    arrows.setWrap(true);
    arrows.stepDown();
    EXPECT_EQ(arrows.value(), 3);
}

TEST(DatePickerTest, ShowsItalianDatesAndEmitsCloseUpWithThePickedDay)
{
    GtestScriptedDialogs dialogs;
    DatePicker picker(dialogs);
    picker.setValue(vm::DateTime::fromDate(2025, 5, 10));
    EXPECT_EQ(picker.text(), "10/05/2025");
    EXPECT_EQ(picker.calendarWidget()->firstDayOfWeek(), Qt::Monday);
    picker.show();

    QList<vm::DateTime> closedWith;
    int changes = 0;
    QObject::connect(&picker, &DatePicker::closeUp, [&] { closedWith << picker.value(); });
    QObject::connect(&picker, &DatePicker::changed, [&] { ++changes; });

    picker.dropDown();
    QCalendarWidget *calendar = picker.calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    // The operator moves to the 15th and picks it with Enter, as a click on the day does.
    calendar->setSelectedDate(QDate(2025, 5, 15));
    // The calendar keeps its days in an inner table view, which handles Enter. Qt offers no
    // accessor for it, so it is found by type.
    auto *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(days, &enter);

    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(closedWith, QList<vm::DateTime>{vm::DateTime::fromDate(2025, 5, 15)});
    EXPECT_EQ(picker.text(), "15/05/2025");
    EXPECT_GE(changes, 1);

    // Closing it on the same day still reports the close, and changes nothing.
    changes = 0;
    picker.dropDown();
    calendar->window()->hide();
    EXPECT_EQ(closedWith.size(), 2);
    EXPECT_EQ(closedWith.last(), vm::DateTime::fromDate(2025, 5, 15));
    EXPECT_EQ(changes, 0);
}

TEST(QtItalianoTest, QtsOwnDialogsSpeakItalian)
{
    ASSERT_TRUE(installaTraduzioniQt(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    {
        QColorDialog colori;
        EXPECT_NE(colori.windowTitle(), QStringLiteral("Select Color"));
        EXPECT_FALSE(colori.windowTitle().isEmpty());
    }
    // The translators are children of the application and are removed here so that later tests
    // read Qt's own English texts again.
    for (QTranslator *traduttore : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(traduttore);
        delete traduttore;
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(BusyCursorTest, HourglassForTheScopeOnly)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        {
            BusyCursor inner;
        }
        // Override cursors form a stack in Qt, so the end of the inner scope must take off only
        // its own entry and leave the outer one showing.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
