#pragma once

#include "db/DateTime.h"

#include <QDateEdit>

namespace vm::ui {

// The date box with a drop-down calendar: shows dd/mm/yyyy and Italian month and day names
// whatever the system locale. changed() follows every change of the date; closeUp() comes when the
// drop-down calendar closes, with the day picked there (if any) already in value().
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

    vm::DateTime value() const;
    void setValue(const vm::DateTime &value);

    // Opens the drop-down calendar, as the arrow button does (and F4 or Alt+Down in the box).
    void dropDown();

signals:
    void changed();
    void closeUp();
    void gotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vm::ui
