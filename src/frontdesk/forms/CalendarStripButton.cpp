/*
 * Paints a button by hand as a filled rectangle with a two-tone edge and centred text. A repaint
 * is asked for only when the colour really changes, and clicks leave the keyboard focus where it
 * was.
 */
#include "frontdesk/forms/CalendarStripButton.h"

#include "ui/Colours.h"

#include <QPainter>

namespace vm::frontdesk {

CalendarStripButton::CalendarStripButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CalendarStripButton::setBackColour(int rgb)
{
    if (m_colour != rgb) {
        m_colour = rgb;
        update();
    }
}

void CalendarStripButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ui::Colours::toQColor(m_colour));
    p.setPen(isDown() ? QColor(64, 64, 64) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Held down, the button swaps its light and dark edges and so looks pressed in. This pair is
    // drawn second and takes the two corners it shares with the first.
    p.setPen(isDown() ? QColor(255, 255, 255) : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, text());
}

} // namespace vm::frontdesk
