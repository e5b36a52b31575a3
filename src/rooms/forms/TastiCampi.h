#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace vm::rooms {

// The keys of the data-entry boxes: Enter moves on to the next box of the row or runs the box's
// action, Escape runs the list's clearing where the window asks for it, and a box takes the focus
// with its whole text selected (numbers, dates) or the caret at its end (plain texts). The keys
// handled here do not reach the box.
class TastiCampi : public QObject
{
    Q_OBJECT

public:
    enum class AlFocus { Nulla, SelezionaTutto, CaretAllaFine };

    explicit TastiCampi(QObject *parent) : QObject(parent) {}

    void invio(QWidget *campo, std::function<void()> azione);
    void escape(QWidget *campo, std::function<void()> azione);
    void alFocus(QWidget *campo, AlFocus comportamento);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void osserva(QWidget *campo);

    QHash<QObject *, std::function<void()>> m_invio;
    QHash<QObject *, std::function<void()>> m_escape;
    QHash<QObject *, AlFocus> m_focus;
};

} // namespace vm::rooms
