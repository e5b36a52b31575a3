/*
 * Feeds pointer and key events to an X server over its own connection, apart from the one Qt uses,
 * and lets the program under test handle them. Each action sends XTEST requests and then calls
 * eseguito, which waits for the server and runs the Qt event loop. Clicks and drags are made of
 * moves, presses and releases, with the last pointer position kept as the start of the next move.
 * Typed text and named keys both end in inviaTasto, which finds the key for a symbol in the
 * server's current keyboard map.
 */
#include "EventiReali.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

namespace vm::test {

EventiReali::EventiReali(const QString &display) : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
{
    int evento = 0, errore = 0, maggiore = 0, minore = 0;
    // A display that cannot be opened is null, and the test for it comes first so that the
    // extension query never gets it.
    if (!m_display || !XTestQueryExtension(m_display, &evento, &errore, &maggiore, &minore)) {
        std::fprintf(stderr, "Il server X %s non accetta tasti e puntatore (XTEST)\n", qPrintable(display));
        std::exit(2);
    }
}

EventiReali::~EventiReali()
{
    XCloseDisplay(m_display);
}

void EventiReali::eseguito()
{
    // The server has taken what was sent; the program reads it from the server and handles it.
    XSync(m_display, False);
    // Qt receives the events on another connection, so the loop runs for the full 25 ms instead of
    // stopping at the first empty queue. Effects that come later need a wait in the test.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 25)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void EventiReali::muovi(const QWidget *w, const QPoint &punto, int passi)
{
    const QPoint arrivo = w->mapToGlobal(punto);
    const QPoint partenza = m_puntatore;
    for (int i = 1; i <= passi; ++i) {
        // Multiplying before dividing keeps rounding from adding up: from (0, 0) to (120, 60) in
        // 12 steps the first stop is (10, 5) and the last is exactly the arrival. passi must be at
        // least 1.
        const QPoint qui = passi == 1 ? arrivo : partenza + (arrivo - partenza) * i / passi;
        XTestFakeMotionEvent(m_display, -1, qui.x(), qui.y(), CurrentTime);
        eseguito();
    }
    m_puntatore = arrivo;
}

namespace {

// X numbers the buttons 1 left, 2 middle, 3 right; other buttons count as left.
unsigned int numeroPulsante(Qt::MouseButton pulsante)
{
    return pulsante == Qt::RightButton ? 3 : pulsante == Qt::MiddleButton ? 2 : 1;
}

} // namespace

void EventiReali::premi(Qt::MouseButton pulsante)
{
    XTestFakeButtonEvent(m_display, numeroPulsante(pulsante), True, CurrentTime);
    eseguito();
}

void EventiReali::rilascia(Qt::MouseButton pulsante)
{
    XTestFakeButtonEvent(m_display, numeroPulsante(pulsante), False, CurrentTime);
    eseguito();
}

void EventiReali::clic(const QWidget *w, const QPoint &punto)
{
    muovi(w, punto);
    premi();
    rilascia();
}

void EventiReali::trascina(const QWidget *da, const QPoint &puntoDa, const QWidget *a, const QPoint &puntoA, int passi)
{
    muovi(da, puntoDa);
    premi();
    // The button stays down during these steps, so the program sees a drag and not a jump.
    muovi(a, puntoA, passi);
    rilascia();
}

void EventiReali::inviaTasto(unsigned long simbolo, bool conMaiuscolo)
{
    const KeyCode codice = XKeysymToKeycode(m_display, simbolo);
    if (codice == 0) {
        std::fprintf(stderr, "Nessun tasto per il simbolo X %lu\n", simbolo);
        std::exit(2);
    }
    const KeyCode maiuscolo = XKeysymToKeycode(m_display, XK_Shift_L);
    if (conMaiuscolo)
        XTestFakeKeyEvent(m_display, maiuscolo, True, CurrentTime);
    XTestFakeKeyEvent(m_display, codice, True, CurrentTime);
    XTestFakeKeyEvent(m_display, codice, False, CurrentTime);
    if (conMaiuscolo)
        XTestFakeKeyEvent(m_display, maiuscolo, False, CurrentTime);
    eseguito();
}

void EventiReali::tasto(const char *nome, Qt::KeyboardModifiers modificatori)
{
    const KeySym simbolo = XStringToKeysym(nome);
    const KeyCode controllo = XKeysymToKeycode(m_display, XK_Control_L);
    if (modificatori.testFlag(Qt::ControlModifier))
        XTestFakeKeyEvent(m_display, controllo, True, CurrentTime);
    inviaTasto(simbolo, modificatori.testFlag(Qt::ShiftModifier));
    if (modificatori.testFlag(Qt::ControlModifier))
        XTestFakeKeyEvent(m_display, controllo, False, CurrentTime);
    // inviaTasto has already let the program handle the key with Ctrl down; this handles its
    // release.
    eseguito();
}

void EventiReali::scrivi(const QString &testo)
{
    for (const QChar c : testo) {
        // For digits and Latin letters the X symbol equals the character code. Capitals are looked
        // up in lower case and typed with Shift.
        const KeySym simbolo = c == u'/' ? XK_slash : c == u'.' ? XK_period : c == u' ' ? XK_space : KeySym(c.toLower().unicode());
        // Where "/" is Shift+7, the key's plain symbol is "7", which differs from the one wanted,
        // so Shift is held.
        const KeyCode codice = XKeysymToKeycode(m_display, simbolo);
        // A character its key gives only with Shift held (capitals, and "/" on some layouts).
        const bool conMaiuscolo = c.isUpper() || (codice != 0 && XkbKeycodeToKeysym(m_display, codice, 0, 0) != simbolo);
        inviaTasto(simbolo, conMaiuscolo);
    }
}

} // namespace vm::test
