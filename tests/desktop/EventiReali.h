#pragma once

#include <QPoint>
#include <QString>

#include <Qt>

class QWidget;
struct _XDisplay;

namespace vm::test {

// Keys and pointer moved through the X server, as a keyboard and a mouse move them (the XTEST
// extension): the events reach the program from the server, as the operator's do, with the
// window system's own focus, pointer grab and coordinates. Each call returns when the program
// has handled what it sent.
class EventiReali
{
public:
    explicit EventiReali(const QString &display);
    ~EventiReali();
    EventiReali(const EventiReali &) = delete;
    EventiReali &operator=(const EventiReali &) = delete;

    // The pointer taken to a point of a widget, in steps as a hand moves it.
    void muovi(const QWidget *w, const QPoint &punto, int passi = 1);
    void premi(Qt::MouseButton pulsante = Qt::LeftButton);
    void rilascia(Qt::MouseButton pulsante = Qt::LeftButton);
    void clic(const QWidget *w, const QPoint &punto);
    // Pressed on one point, dragged across in steps, released on the other.
    void trascina(const QWidget *da, const QPoint &puntoDa, const QWidget *a, const QPoint &puntoA, int passi = 12);

    // A key by its X name ("Return", "End", "BackSpace", "a"), with Ctrl or Shift held.
    void tasto(const char *nome, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // Each character typed as its key (digits, letters, "/", ".", " ").
    void scrivi(const QString &testo);

private:
    void inviaTasto(unsigned long simbolo, bool conMaiuscolo);
    void eseguito();

    _XDisplay *m_display = nullptr;
    QPoint m_puntatore;
};

} // namespace vm::test
