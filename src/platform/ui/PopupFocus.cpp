#include "ui/PopupFocus.h"

#include <QFocusEvent>

namespace vm::ui {

PopupFocusFilter::PopupFocusFilter(QObject *parent)
    : QObject(parent)
{
}

bool PopupFocusFilter::isPopupFocusChange(const QEvent *event)
{
    return (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
           && static_cast<const QFocusEvent *>(event)->reason() == Qt::PopupFocusReason;
}

bool PopupFocusFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || !isPopupFocusChange(event))
        return false;
    // The control updates its own look (caret, selection, frame); nothing else hears of it.
    watched->event(event);
    return true;
}

} // namespace vm::ui
