/*
 * Keeps a list of handlers for each registered control and runs them from a single event filter.
 * The public methods wrap a form's callback in a handler for one event type and pass it to
 * aggiungi, and the ready-made field rules are built on those methods. A handler's bool decides
 * whether the control still sees the event: focus and key-release handlers let it through, a
 * double click is consumed, and a key handler chooses.
 */
#include "settings/forms/EventiControlli.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vm::settings {

void EventiControlli::aggiungi(QObject *controllo, QEvent::Type tipo, std::function<bool(QEvent *)> gestore)
{
    // The filter and the cleanup are set up once per control, with its first handler. Without the
    // cleanup a dead control's address would stay as a key, and a new object created at that
    // address would inherit its handlers.
    if (!m_gestori.contains(controllo)) {
        controllo->installEventFilter(this);
        connect(controllo, &QObject::destroyed, this, [this, controllo] { m_gestori.remove(controllo); });
    }
    m_gestori[controllo].append({tipo, std::move(gestore)});
}

void EventiControlli::focusIn(QWidget *controllo, std::function<void()> gestore)
{
    aggiungi(controllo, QEvent::FocusIn, [g = std::move(gestore)](QEvent *) {
        g();
        return false;
    });
}

void EventiControlli::focusOut(QWidget *controllo, std::function<void()> gestore)
{
    aggiungi(controllo, QEvent::FocusOut, [g = std::move(gestore)](QEvent *) {
        g();
        return false;
    });
}

void EventiControlli::tasto(QWidget *controllo, Tasto gestore)
{
    aggiungi(controllo, QEvent::KeyPress,
             [g = std::move(gestore)](QEvent *e) { return g(static_cast<QKeyEvent *>(e)); });
}

void EventiControlli::rilascioTasto(QWidget *controllo, std::function<void()> gestore)
{
    aggiungi(controllo, QEvent::KeyRelease, [g = std::move(gestore)](QEvent *) {
        g();
        return false;
    });
}

void EventiControlli::doppioClic(QWidget *controllo, std::function<void()> gestore)
{
    aggiungi(controllo, QEvent::MouseButtonDblClick, [g = std::move(gestore)](QEvent *) {
        g();
        return true;
    });
}

void EventiControlli::selezionaTuttoInEntrata(QLineEdit *campo)
{
    // After the focus has settled: a click that gave it would clear the selection again.
    focusIn(campo, [campo] {
        // The focus may have moved on before the timer fires, so it is checked again; otherwise a
        // field already left would show a selection.
        QTimer::singleShot(0, campo, [c = QPointer<QLineEdit>(campo)] {
            if (c && c->hasFocus())
                c->selectAll();
        });
    });
}

void EventiControlli::cursoreInFondoInEntrata(QLineEdit *campo)
{
    focusIn(campo, [campo] {
        QTimer::singleShot(0, campo, [c = QPointer<QLineEdit>(campo)] {
            if (c && c->hasFocus()) {
                // A selection made as the focus arrived is dropped first, so that typing adds to
                // the text instead of replacing it.
                c->deselect();
                c->setCursorPosition(int(c->text().size()));
            }
        });
    });
}

void EventiControlli::invioPassaA(QWidget *campo, QWidget *successivo)
{
    tasto(campo, [successivo](QKeyEvent *e) {
        // Return is the main key and Enter the one on the number pad; both move the focus, and
        // other keys reach the field.
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        successivo->setFocus(Qt::TabFocusReason);
        return true;
    });
}

void EventiControlli::puntoComeVirgola(QLineEdit *campo)
{
    tasto(campo, [campo](QKeyEvent *e) {
        // Comparing the text instead of the key code also catches a point typed on the number pad.
        // Typing 12.5 enters 12,5, and insert replaces a selection as normal typing would.
        if (e->text() != QLatin1String("."))
            return false;
        campo->insert(QStringLiteral(","));
        return true;
    });
}

void EventiControlli::soloDallElenco(QComboBox *combo, bool backspaceSvuota)
{
    QWidget *campo = combo->lineEdit() ? static_cast<QWidget *>(combo->lineEdit()) : combo;
    tasto(campo, [combo, backspaceSvuota](QKeyEvent *e) {
        if (e->key() == Qt::Key_Backspace) {
            if (!backspaceSvuota)
                return false;
            // Index -1 is Qt's value for no entry chosen; the text is cleared as well, so that
            // neither a choice nor a typed remnant is left.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
            return true;
        }
        // Characters are refused; moving through the list and the caret keys still work.
        return !e->text().isEmpty() && e->text().at(0).isPrint();
    });
}

bool EventiControlli::eventFilter(QObject *watched, QEvent *event)
{
    const auto it = m_gestori.constFind(watched);
    if (it != m_gestori.constEnd()) {
        const auto gestori = it.value(); // a handler may add or remove others
        bool consumato = false;
        // The loop does not stop at the first handler that consumes the event: the others
        // registered for the same type still run, in the order they were added.
        for (const auto &[tipo, gestore] : gestori) {
            if (tipo == event->type() && gestore(event))
                consumato = true;
        }
        if (consumato)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vm::settings
