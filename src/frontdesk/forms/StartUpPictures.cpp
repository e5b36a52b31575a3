/*
 * Paints the start-up background and the button icons in code, so no image files are needed. Each
 * icon starts from a transparent square canvas; all but menu() lay a shaded tile on it and then a
 * white figure. background() fills whatever size is asked for, but its wave level and texts stay
 * at fixed pixel positions. As QPixmap is used throughout, the application object must exist
 * before the first call.
 */
#include "frontdesk/forms/StartUpPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vm::frontdesk {

namespace {

// The figures use absolute coordinates made for 64 pixels; changing this alone would resize the
// tiles and leave the figures where they are.
constexpr int Side = 64;

QPixmap canvas()
{
    QPixmap pixmap(Side, Side);
    // A new pixmap has undefined content, so it must be cleared before painting on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void roundTile(QPainter &p, const QColor &colour)
{
    // One colour gives the whole tile: lighter at the top, darker at the bottom, darkest on the
    // border. The pen and brush stay changed afterwards, so callers set their own.
    QLinearGradient g(0, 0, 0, Side);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(160), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 3, Side - 6, Side - 6), 12, 12);
}

} // namespace

QPixmap StartUpPictures::background(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(232, 240, 250));
    sky.setColorAt(0.45, QColor(205, 222, 242));
    sky.setColorAt(1, QColor(176, 200, 230));
    p.fillRect(pixmap.rect(), sky);

    // A soft wave across the bottom of the login area: the sea of a holiday place.
    QPainterPath wave;
    // The wave's level is measured from the top and does not follow the height. The sine swings it
    // between 184 and 196, one full wave taking about 176 pixels (28 × 2π).
    const double y = 190;
    wave.moveTo(0, y);
    for (int x = 0; x <= size.width(); x += 8)
        wave.lineTo(x, y + 6 * std::sin(x / 28.0));
    wave.lineTo(size.width(), size.height());
    wave.lineTo(0, size.height());
    wave.closeSubpath();
    p.fillPath(wave, QColor(120, 160, 210, 90));

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(30, 64, 120));
    p.drawText(QRect(14, 4, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"));

    QFont label(QStringLiteral("Arial"));
    label.setPixelSize(14);
    label.setBold(true);
    p.setFont(label);
    p.setPen(QColor(46, 96, 180));
    p.drawText(QRect(14, 64, 78, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Utente:"));
    return pixmap;
}

QIcon StartUpPictures::accedi()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    roundTile(p, QColor(60, 150, 70));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft stops just short of (46, 32), where the two strokes of the arrow's head meet.
    p.drawLine(16, 32, 44, 32);
    p.drawLine(34, 20, 46, 32);
    p.drawLine(34, 44, 46, 32);
    return QIcon(pixmap);
}

QIcon StartUpPictures::esci()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    roundTile(p, QColor(200, 50, 50));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(20, 20, 44, 44);
    p.drawLine(44, 20, 20, 44);
    return QIcon(pixmap);
}

QIcon StartUpPictures::impostazioni()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    roundTile(p, QColor(110, 120, 135));
    // With the origin at the tile's centre, rotate() turns each tooth about the middle of the
    // gear.
    p.translate(32, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Eight turns of 45 degrees close the circle. A tooth reaches from 10 to 20 pixels off the
    // centre, and the disc of radius 13 below covers the inner ends, joining them into one gear.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-4, -20, 8, 10));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 13, 13);
    // The hole is no real cut-out: it is painted in the tile's base colour, which has to match the
    // one given to roundTile.
    p.setBrush(QColor(110, 120, 135));
    p.drawEllipse(QPointF(0, 0), 5, 5);
    return QIcon(pixmap);
}

QIcon StartUpPictures::aggiornamento()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    roundTile(p, QColor(40, 110, 190));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The arc
    // runs from 60 to 340 degrees, leaving an 80 degree gap at the right; the arrowhead sits on
    // the 60 degree end.
    p.drawArc(QRectF(16, 16, 32, 32), 60 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(38, 10), QPointF(50, 20), QPointF(36, 25)}));
    return QIcon(pixmap);
}

QIcon StartUpPictures::menu()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no tile here, so the bars are dark to show on the button's own ground.
    p.setPen(QPen(QColor(40, 60, 90), 6, Qt::SolidLine, Qt::RoundCap));
    for (int y : {18, 32, 46})
        p.drawLine(14, y, 50, y);
    return QIcon(pixmap);
}

QIcon StartUpPictures::tile(const QString &letters, const QColor &colour)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    roundTile(p, colour);
    QFont font(QStringLiteral("Arial"));
    // One letter gets 32 pixels, two or more get 24; longer text is not shrunk any further.
    font.setPixelSize(letters.size() > 1 ? 24 : 32);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

} // namespace vm::frontdesk
