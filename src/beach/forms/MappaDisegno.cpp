/*
 * Keeps the map's pictures in one vector whose order serves as their numbering, drawing order and
 * hit order. Adding or clearing only schedules a repaint; paintEvent later draws from the same
 * vector, and left presses are looked up in it and sent out as signals.
 */
#include "beach/forms/MappaDisegno.h"

#include <QMouseEvent>
#include <QPainter>

namespace vm::beach {

MappaDisegno::MappaDisegno(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MappaDisegno"));
}

void MappaDisegno::pulisci()
{
    m_elementi.clear();
    update();
}

int MappaDisegno::aggiungi(const Elemento &elemento)
{
    m_elementi.push_back(elemento);
    // The dot can be larger than its picture, so the repainted area grows by the dot's side all
    // round. Without that margin, the dot of a very small picture would be painted cut off.
    update(elemento.area.adjusted(-LatoPallino, -LatoPallino, LatoPallino, LatoPallino));
    return conta();
}

int MappaDisegno::indiceIn(const QPoint &punto) const
{
    for (int i = conta(); i >= 1; --i)
        if (elemento(i).area.contains(punto))
            return i;
    return 0;
}

void MappaDisegno::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect daRidisegnare = event->rect();
    for (const Elemento &e : m_elementi)
        if (!e.immagine.isNull() && e.area.intersects(daRidisegnare))
            p.drawPixmap(e.area, e.immagine);
    // The dots lie above every picture.
    p.setRenderHint(QPainter::Antialiasing);
    for (const Elemento &e : m_elementi) {
        if (!e.pallino.isValid())
            continue;
        // Integer halving gives 11 / 2 = 5, so the dot covers the centre pixel and 5 pixels on
        // either side.
        const QRect dot(e.area.center().x() - LatoPallino / 2, e.area.center().y() - LatoPallino / 2, LatoPallino, LatoPallino);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(e.pallino);
        p.drawEllipse(dot);
    }
}

void MappaDisegno::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit click(indiceIn(event->position().toPoint()));
    QWidget::mousePressEvent(event);
}

void MappaDisegno::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit dblClick(indiceIn(event->position().toPoint()));
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace vm::beach
