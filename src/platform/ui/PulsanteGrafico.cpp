/*
 * Paints a push button by hand: the style draws the bevel, the face is filled with the palette's
 * Button colour, then picture and caption go on top. The caption strip is measured first, from the
 * bottom edge, and the picture gets the room left above it. Both rectangles are worked out again
 * at each call from the present size, font and text, so only the picture is kept.
 */
#include "ui/PulsanteGrafico.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace vm::ui {

namespace {

constexpr int BordoPulsante = 4; // pixels kept free inside the button's edge

} // namespace

PulsanteGrafico::PulsanteGrafico(QWidget *parent) : QPushButton(parent) {}

PulsanteGrafico::PulsanteGrafico(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void PulsanteGrafico::setImmagine(const QPixmap &disegno)
{
    m_immagine = disegno;
    update();
}

QRect PulsanteGrafico::rettangoloTesto() const
{
    // Without a caption the strip has no height and the picture may use its room.
    const int alto = text().isEmpty() ? 0 : fontMetrics().height() + 2;
    return QRect(BordoPulsante, height() - BordoPulsante - alto, width() - 2 * BordoPulsante, alto);
}

QRect PulsanteGrafico::rettangoloImmagine() const
{
    if (m_immagine.isNull())
        return QRect();
    // In a button 80 by 60 with a caption strip 18 high, the strip starts at 60 - 4 - 18 = 38 and
    // the room is 72 wide and 38 - 8 = 30 high, which leaves 4 pixels between picture and caption.
    const QRect spazio(BordoPulsante, BordoPulsante, width() - 2 * BordoPulsante,
                       rettangoloTesto().top() - 2 * BordoPulsante);
    if (spazio.width() <= 0 || spazio.height() <= 0)
        return QRect();
    QSize lato = m_immagine.deviceIndependentSize().toSize();
    // The picture is only ever made smaller: 100 by 50 in a room of 72 by 30 becomes 60 by 30.
    if (lato.width() > spazio.width() || lato.height() > spazio.height())
        lato.scale(spazio.size(), Qt::KeepAspectRatio);
    return QRect(spazio.left() + (spazio.width() - lato.width()) / 2,
                 spazio.top() + (spazio.height() - lato.height()) / 2, lato.width(), lato.height());
}

void PulsanteGrafico::paintEvent(QPaintEvent *)
{
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    opzione.text.clear();
    opzione.icon = QIcon();
    pittore.drawControl(QStyle::CE_PushButtonBevel, opzione);
    // The back colour of the old graphical buttons fills the face.
    pittore.fillRect(rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Button));
    const QRect dove = rettangoloImmagine();
    if (!dove.isNull())
        pittore.drawPixmap(dove, m_immagine);
    if (text().isEmpty())
        return;
    const QRect testo = m_immagine.isNull() ? rect() : rettangoloTesto();
    style()->drawItemText(&pittore, testo, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        fuoco.rect = rect().adjusted(3, 3, -3, -3);
        pittore.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}

} // namespace vm::ui
