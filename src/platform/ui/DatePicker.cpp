#include "ui/DatePicker.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLocale>

namespace vm::ui {

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(QDate::currentDate(), parent)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    setLocale(italian);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    QCalendarWidget *calendar = calendarWidget(); // made now, so that its window can be watched
    calendar->setLocale(italian);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->window()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::changed);
}

vm::DateTime DatePicker::value() const
{
    return vm::DateTime::fromQDate(date());
}

void DatePicker::setValue(const vm::DateTime &value)
{
    setDate(value.toQDate());
}

void DatePicker::dropDown()
{
    // The edit opens its calendar only from a press on its arrow, at the right-hand end.
    const QPointF arrow(width() - 4, height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == calendarWidget()->window())
        emit closeUp();
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    // F4 and Alt+Down open the calendar, as on the old control.
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier))) {
        dropDown();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    // The focus coming back from the box's own calendar is no new visit: the date remembered at
    // the visit's start stays for the close-up to compare.
    if (event->reason() != Qt::PopupFocusReason)
        emit gotFocus();
}

} // namespace vm::ui
