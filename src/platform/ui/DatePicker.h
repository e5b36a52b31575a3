#pragma once

#include "db/DateTime.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

namespace vm::ui {

class Dialogs;

// The date box with a drop-down calendar: shows dd/mm/yyyy and Italian month and day names
// whatever the system locale. Its text is typed as a whole, like any text box, and selected
// whenever the box is entered: a date typed in full becomes the box's date as soon as it is
// whole; at Enter or when the box is left a shorter form ("1/2/26", "010226") is read too, and a
// text that is no date is refused with "La data non è corretta" and the date it held shown again.
// changed() follows every change of the date; closeUp() comes when the drop-down calendar closes,
// with the day picked there (if any) already in value().
class DatePicker : public QLineEdit
{
    Q_OBJECT

public:
    explicit DatePicker(Dialogs &dialogs, QWidget *parent = nullptr);

    vm::DateTime value() const;
    void setValue(const vm::DateTime &value);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);

    // The date a typed text stands for: dd/mm/yyyy and the other forms a date is read in, or 6
    // or 8 digits (ddmmyy, ddmmyyyy); nothing for any other text.
    static std::optional<QDate> readTyped(const QString &text);

    // Opens the drop-down calendar, as the arrow button does (and F4 or Alt+Down in the box).
    void dropDown();
    QCalendarWidget *calendarWidget() const { return m_calendar; }

signals:
    void changed();
    void closeUp();
    void gotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The text typed, taken as the box's date; false when it is refused (and told).
    bool confirmTyped();
    void typed(const QString &text);
    void showDate();
    void step(int amount);
    QRect arrowRect() const;

    Dialogs &m_dialogs;
    QDate m_date;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    bool m_refusing = false;
    bool m_selectOnRelease = false;
};

} // namespace vm::ui
