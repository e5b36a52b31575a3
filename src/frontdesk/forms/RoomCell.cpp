/*
 * Draws one room of the board as a widget of its own and turns the mouse on it into signals that
 * carry the cell's index. draw takes the room's look, place and picture and decides between doing
 * nothing, repainting, and laying out again. relayout works out the rectangles of the picture,
 * labels and mark, fits the widget round them and sets its mask; paintEvent and the mouse handlers
 * rely on those results and compute no places themselves. Marking a cell changes its caption and
 * so needs a new layout, while hovering and pressing only repaint.
 */
#include "frontdesk/forms/RoomCell.h"

#include "frontdesk/forms/RoomCellPicture.h"

#include "ui/Colours.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace vm::frontdesk {

namespace {

QFont boldFont(const QString &family, double points)
{
    QFont font(family);
    font.setBold(true);
    // Qt refuses point sizes of zero or less, so a very small board still gets a valid font.
    font.setPointSizeF(points > 0.5 ? points : 0.5);
    return font;
}

// An auto-sized label's box: its text and a pixel each side. The boxes measured are kept by font
// (its family, size and weight) and text: a board shows the same few fonts and room numbers
// refresh after refresh, and a change of the board's font size asks for new ones.
QSizeF labelSize(const QFont &font, const QString &fontKey, const QString &text)
{
    // One store serves all cells. The font itself is not part of the key, so fontKey must be the
    // key of the very font passed in, or a box measured for another font comes back.
    static QHash<std::pair<QString, QString>, QSizeF> sizes;
    constexpr qsizetype kMostKept = 4096;
    const std::pair<QString, QString> key(fontKey, text);
    if (const auto found = sizes.constFind(key); found != sizes.constEnd())
        return *found;
    // The store is emptied whole once it holds 4096 boxes; that costs only measuring again.
    if (sizes.size() >= kMostKept)
        sizes.clear();
    const QFontMetricsF fm(font);
    const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
    sizes.insert(key, size);
    return size;
}

void paintLabel(QPainter &p, const QRectF &box, const QFont &font, const QString &text, const QColor &colour,
                const QColor *back, bool border)
{
    // A null back leaves whatever lies under the label visible.
    if (back)
        p.fillRect(box, *back);
    if (border) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen is centred on its line, so half a pixel inwards keeps the border inside
        // the box: for a box from 0 to 20 the lines run at 0.5 and 19.5.
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

RoomCell::RoomCell(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("camera"));
    // Without tracking, Qt reports moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoomCell::draw(const RoomCellLook &look, RoomBoardStyle style, double fontSize, const QRect &place,
                    const QPixmap &picture)
{
    // A look without a type colour keeps the colour the cell had before.
    if (look.coloreTipologia)
        m_colour = *look.coloreTipologia;
    // A refresh that finds the room as it was drawn leaves the cell alone.
    const bool sameLayout = place == m_place && style == m_style && fontSize == m_fontSize && look.numero == m_look.numero
                         && look.numeroPosti == m_look.numeroPosti && look.codiceAzienda == m_look.codiceAzienda
                         && m_laidOut;
    // The cache keys tell whether it is the same pixmap, without comparing pixels. An equal
    // picture built anew has another key and causes a repaint.
    const bool same = sameLayout && look == m_look && picture.cacheKey() == m_picture.cacheKey()
                   && m_colour == m_paintedColour;
    if (same)
        return;
    // Everything is stored before relayout runs, since it reads these members and takes no
    // arguments.
    m_place = place;
    m_look = look;
    m_picture = picture;
    m_style = style;
    m_fontSize = fontSize;
    m_paintedColour = m_colour;
    // The state's numeric value is the index, so the names must stay in the order of
    // OccupancyState.
    static const QString names[] = {QStringLiteral("camera"), QStringLiteral("CameraOccupata"),
                                    QStringLiteral("CameraPiuPrenotazioni")};
    if (objectName() != names[int(look.state)])
        setObjectName(names[int(look.state)]);
    if (toolTip() != look.toolTip)
        setToolTip(look.toolTip);
    if (!sameLayout)
        relayout();
    update();
}

QString RoomCell::numeroCaption() const
{
    return m_marked ? QStringLiteral("«") + m_look.numero + QStringLiteral("»") : m_look.numero;
}

void RoomCell::setMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    // The «» signs widen the caption, so the number's box, the widget and the mask may all have to
    // grow or shrink.
    relayout();
    update();
}

void RoomCell::setHovered(bool hovered)
{
    if (m_hovered != hovered) {
        m_hovered = hovered;
        update();
    }
}

void RoomCell::setPressed(bool pressed)
{
    if (m_pressed != pressed) {
        m_pressed = pressed;
        update();
    }
}

// The places of the labels and of the mark, from the centre of the picture and its side L; then
// the widget is fitted round them all, and answers the mouse only on them.
void RoomCell::relayout()
{
    // Up to the shift below, coordinates count from the top left corner of m_place, not of the
    // widget; labels may therefore have negative ones.
    const double l = m_place.width();
    const double cx = l / 2;
    const double cy = m_place.height() / 2.0;
    const double f = m_fontSize;
    const bool symbols = m_style == RoomBoardStyle::Simboli;
    const bool classic = m_style == RoomBoardStyle::PorteClassiche;

    // The fonts depend on style and size alone, so marking a cell or changing its number reuses
    // them and their keys.
    if (!m_laidOut || m_fontsStyle != m_style || m_fontsSize != f) {
        m_numeroFont = boldFont(classic ? QStringLiteral("Courier") : QStringLiteral("Arial"), symbols ? f * 1.3 : f);
        m_aziendaFont = boldFont(QStringLiteral("Arial"), f);
        m_postiFont = boldFont(QStringLiteral("Arial"), symbols ? f / 1.1 : classic ? f / 1.2 : f / 1.4);
        m_numeroFontKey = m_numeroFont.key();
        m_aziendaFontKey = m_aziendaFont.key();
        m_postiFontKey = m_postiFont.key();
        m_fontsStyle = m_style;
        m_fontsSize = f;
    }
    m_laidOut = true;
    const QSizeF numero = labelSize(m_numeroFont, m_numeroFontKey, numeroCaption());
    // With a side of 100, a square place and a label 14 high, the number's top is at about 13 for
    // Simboli, 16.8 for PorteClassiche and -1 for the remaining style, where it sticks out above
    // the picture.
    const double numeroTop = symbols ? cy - l / 2.7 : classic ? cy - l / 5.2 - numero.height() : cy - l / 2.7 - numero.height();
    // Dividing by 1.9 instead of 2 sets the number slightly left of centre: 38 wide round a centre
    // of 50, it runs from 30 to 68.
    m_numeroRect = QRectF(QPointF(cx - numero.width() / 1.9, numeroTop), numero);

    const QSizeF azienda = labelSize(m_aziendaFont, m_aziendaFontKey, m_look.codiceAzienda);
    // The right and bottom edges are fixed, so a longer code grows to the left.
    m_aziendaRect = QRectF(QPointF(cx + l / 2.6 - azienda.width(), (symbols ? cy + l / 2.75 : cy + l / 2.5) - azienda.height()),
                           azienda);

    const QSizeF posti = labelSize(m_postiFont, m_postiFontKey, m_look.numeroPosti);
    // Centred for Simboli. For the doors the right edge is fixed instead: with a side of 100 it
    // lies near 23, so a text wider than that reaches out past the picture's left side.
    m_postiRect = symbols
        ? QRectF(QPointF(cx - posti.width() / 2, cy + l / 2.75 - posti.height()), posti)
        : QRectF(QPointF(cx - l / 3.7 - posti.width(), cy + l / 2.5 - posti.height()), posti);

    if (symbols) {
        // A thin bar as wide as the room number, near the bottom of the tile.
        const double w = numero.width();
        m_markRect = QRectF(cx - w / 2, cy + l / 2.35, w, 0.04 * l);
    } else {
        const double side = 0.95 * l;
        // The circle's box leaves 2.5 per cent of the side free all round: 2.5 to 97.5 for a side
        // of 100.
        m_markRect = QRectF(cx - side / 2, cy - side / 2, side, side);
    }

    // The labels stay on the board: a room at its edge keeps its number and its badge whole.
    if (const QWidget *board = parentWidget()) {
        // The board's left and right edges in the cell's coordinates: a place at 10 on a board 800
        // wide gives -10 and 790. Labels are pushed back sideways only, never up or down.
        const double primo = -m_place.left(), ultimo = board->width() - m_place.left();
        for (QRectF *r : {&m_numeroRect, &m_postiRect, &m_aziendaRect}) {
            if (r->left() < primo)
                r->moveLeft(primo);
            else if (r->right() > ultimo)
                r->moveRight(ultimo);
        }
    }

    m_pictureRect = QRectF(0, 0, l, m_place.height());
    QRectF all = m_pictureRect | m_numeroRect | m_postiRect | m_markRect;
    // An empty code still has a box two pixels wide from its margins; it is left out so that it
    // does not stretch the widget.
    if (!m_look.codiceAzienda.isEmpty())
        all |= m_aziendaRect;
    const QRect outer = all.toAlignedRect();
    // The widget begins at the outermost label, so all rectangles move by the same amount the
    // widget's corner moves the other way. If outer starts at -2 and the place at 100, the widget
    // sits at 98 and the picture is painted 2 lower, still at 100 on the board.
    const QPointF shift = -QPointF(outer.topLeft());
    for (QRectF *r : {&m_pictureRect, &m_numeroRect, &m_postiRect, &m_aziendaRect, &m_markRect})
        r->translate(shift);
    setGeometry(outer.translated(m_place.topLeft()));
    // The mouse answers on the picture and the labels: the mask is made again only when they moved.
    const std::array<QRect, 4> maskRects{m_pictureRect.toAlignedRect(), m_numeroRect.toAlignedRect(),
                                         m_postiRect.toAlignedRect(),
                                         m_look.codiceAzienda.isEmpty() ? QRect() : m_aziendaRect.toAlignedRect()};
    if (maskRects != m_maskRects) {
        m_maskRects = maskRects;
        QRegion region;
        for (const QRect &r : maskRects)
            if (!r.isNull())
                region += r;
        // The mask clips painting as well as the mouse, so the gaps between labels outside the
        // picture let the board and neighbouring cells show and answer.
        setMask(region);
    }
}

void RoomCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square = m_pictureRect;
    // The yellow goes under the picture, so it shows only where the picture or the mark leaves it
    // uncovered.
    if (m_pressed)
        p.fillRect(square, QColor(255, 255, 0));

    const QColor typeColour = ui::Colours::toQColor(m_colour);
    const auto paintPicture = [&] {
        // Without a pixmap from the board the cell paints the style and state itself.
        if (m_picture.isNull())
            RoomCellPicture::paint(p, square, m_style, m_look.state);
        else
            p.drawPixmap(square.toRect(), m_picture);
    };
    if (m_style == RoomBoardStyle::Simboli) {
        // Here the bar goes over the picture; with the door styles the order is reversed, so the
        // door covers the middle of the circle.
        paintPicture();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(typeColour);
        p.drawRect(m_markRect);
    } else {
        // The hatched circle of the type's colour round the door.
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(typeColour, Qt::FDiagPattern));
        p.drawEllipse(m_markRect);
        paintPicture();
    }

    paintLabel(p, m_numeroRect, m_numeroFont, numeroCaption(), ui::Colours::toQColor(m_look.numeroColour), nullptr, false);
    if (!m_look.codiceAzienda.isEmpty()) {
        const QColor back(64, 64, 64);
        paintLabel(p, m_aziendaRect, m_aziendaFont, m_look.codiceAzienda, QColor(192, 192, 192), &back, true);
    }
    const QColor postiBack(224, 224, 224);
    paintLabel(p, m_postiRect, m_postiFont, m_look.numeroPosti, ui::Colours::toQColor(m_look.numeroPostiColour),
               &postiBack, m_look.numeroPostiBorder);

    if (m_hovered) {
        p.setPen(QPen(QColor(0, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        // Painted last to lie over the labels; the inset of 1 keeps the whole two-pixel line
        // within the picture's edge.
        p.drawRect(square.adjusted(1, 1, -1, -1));
    }
}

void RoomCell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(m_index);
}

void RoomCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // released goes out before clicked, so the pressed look can be taken off before the click
    // opens anything.
    emit released(m_index);
    // Qt sends the release to the cell that was pressed even if the pointer has left it. Testing
    // the mask lets the operator drag off the room to cancel the click.
    if (mask().contains(event->position().toPoint()))
        emit clicked(m_index);
}

void RoomCell::mouseMoveEvent(QMouseEvent *)
{
    // Sent for every move, not just on entering, so a receiver must expect the same index many
    // times in a row.
    emit moved(m_index);
}

} // namespace vm::frontdesk
