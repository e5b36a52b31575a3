#pragma once

#include <QObject>

class QWidget;

namespace vm::statistics {

// The MouseUp of the old controls: tells when a mouse button is released on a watched control,
// after the control itself has handled the release (a check box has changed, an option is
// chosen). A change made from the keyboard tells nothing.
class RilascioMouse : public QObject
{
    Q_OBJECT

public:
    explicit RilascioMouse(QObject *parent) : QObject(parent) {}
    void osserva(QWidget *control);

signals:
    void rilasciato(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_consegna = false;
};

} // namespace vm::statistics
