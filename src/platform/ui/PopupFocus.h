#pragma once

#include <QObject>

namespace vm::ui {

// On the old controls a drop-down list or calendar opened over a control and closed again moved
// no focus: the control kept it, and its got-focus and lost-focus handlers did not run. Qt tells
// the control that it lost the focus to the popup and got it back (Qt::PopupFocusReason). Set on
// the application, this filter hands those two events to the control alone, past the event
// filters that forms install on their controls, so that a handler that refills a list when its
// box gets the focus does not run while the list is delivering the operator's choice.
class PopupFocusFilter : public QObject
{
    Q_OBJECT

public:
    explicit PopupFocusFilter(QObject *parent = nullptr);

    // Whether the event is a focus change made by a popup opening or closing.
    static bool isPopupFocusChange(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vm::ui
