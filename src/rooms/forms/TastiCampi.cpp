/*
 * Routes Enter, Escape and focus events of registered boxes to per-box actions through one shared
 * event filter. Each registration fills one of three tables keyed by the box and makes sure the
 * filter is on it; eventFilter then looks the watched object up. A second registration of the same
 * kind replaces the first.
 */
#include "rooms/forms/TastiCampi.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vm::rooms {

namespace {

QLineEdit *testo(QObject *campo)
{
    if (auto *line = qobject_cast<QLineEdit *>(campo))
        return line;
    // lineEdit() is null for a combo that is not editable, so callers must accept null.
    if (auto *combo = qobject_cast<QComboBox *>(campo))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

void TastiCampi::osserva(QWidget *campo)
{
    // A box registered for several behaviours carries the filter once, so one key press runs its
    // action once.
    campo->removeEventFilter(this);
    campo->installEventFilter(this);
}

void TastiCampi::invio(QWidget *campo, std::function<void()> azione)
{
    m_invio.insert(campo, std::move(azione));
    osserva(campo);
}

void TastiCampi::escape(QWidget *campo, std::function<void()> azione)
{
    m_escape.insert(campo, std::move(azione));
    osserva(campo);
}

void TastiCampi::alFocus(QWidget *campo, AlFocus comportamento)
{
    m_focus.insert(campo, comportamento);
    osserva(campo);
}

bool TastiCampi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && m_invio.contains(watched)) {
            // value() returns a copy, so the action survives even if it replaces its own entry
            // while running.
            m_invio.value(watched)();
            return true;
        }
        if (key == Qt::Key_Escape && m_escape.contains(watched)) {
            m_escape.value(watched)();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && m_focus.contains(watched)) {
        // After the click that gave the focus has placed its caret.
        QPointer<QLineEdit> line = testo(watched);
        // Read now, because the lambda runs on a later turn of the event loop, when the table may
        // have changed. The QPointer covers a box destroyed meanwhile.
        const AlFocus comportamento = m_focus.value(watched);
        QTimer::singleShot(0, this, [line, comportamento] {
            if (!line)
                return;
            if (comportamento == AlFocus::SelezionaTutto)
                line->selectAll();
            else if (comportamento == AlFocus::CaretAllaFine)
                line->end(false);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vm::rooms
