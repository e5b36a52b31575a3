#include "statistics/forms/RilascioMouse.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace vm::statistics {

void RilascioMouse::osserva(QWidget *control)
{
    control->installEventFilter(this);
}

bool RilascioMouse::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease || m_consegna || !watched->isWidgetType())
        return false;
    // The control handles the release first; then the window hears of it.
    QPointer<QWidget> control = static_cast<QWidget *>(watched);
    m_consegna = true;
    QCoreApplication::sendEvent(watched, event);
    m_consegna = false;
    if (control)
        emit rilasciato(control);
    return true;
}

} // namespace vm::statistics
