#pragma once

#include "frontdesk/RoomBoardStyle.h"
#include "frontdesk/RoomCellLook.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <array>

namespace vm::frontdesk {

// One room on the board: its picture (camera, CameraOccupata or CameraPiuPrenotazioni, by
// state), the room number (Numero), the type's colour (ColoreTipologia), the capacity label
// (NumeroPosti) and the company code (CodiceAziendaCamera), painted together. The widget covers
// the picture and whatever of its labels stands out of it, and takes the mouse only there; a
// click on it, number and company included, is a click on the room.
class RoomCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TemplateColour = boardRgb(224, 224, 224); // the colour mark before any type

    RoomCell(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }

    // The picture's square, in the board's coordinates; the cell sizes itself round it.
    QRect pictureGeometry() const { return m_place; }

    // Draws the cell with its look in the style, its picture on the square `place` of the board;
    // fontSize is the board's DimensioneCarattere. `picture` is the style's picture of the state;
    // a null one is painted by the cell.
    void draw(const RoomCellLook &look, RoomBoardStyle style, double fontSize, const QRect &place,
              const QPixmap &picture = {});
    const RoomCellLook &look() const { return m_look; }
    RoomBoardStyle style() const { return m_style; }
    // The colour the mark shows: the type's, or what it showed before when the room has none.
    int coloreTipologia() const { return m_colour; }

    // The click mark: the number shows as «12».
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    QString numeroCaption() const;
    // The hover frame round the picture and the press highlight behind it.
    void setHovered(bool hovered);
    bool isHovered() const { return m_hovered; }
    void setPressed(bool pressed);
    bool isPressed() const { return m_pressed; }

    // Where the parts stand inside the cell widget, in pixels.
    QRectF numeroRect() const { return m_numeroRect; }
    QRectF numeroPostiRect() const { return m_postiRect; }
    QRectF codiceAziendaRect() const { return m_aziendaRect; }
    QRectF coloreTipologiaRect() const { return m_markRect; }

signals:
    void clicked(int index);
    void pressed(int index);
    void released(int index);
    void moved(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void relayout();

    int m_index;
    RoomCellLook m_look;
    RoomBoardStyle m_style = RoomBoardStyle::PorteModerne;
    double m_fontSize = 8;
    QPixmap m_picture;
    int m_colour = TemplateColour;
    int m_paintedColour = TemplateColour; // the colour of the last draw
    bool m_marked = false;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_laidOut = false;
    RoomBoardStyle m_fontsStyle = RoomBoardStyle::PorteModerne; // what the fonts were made for
    double m_fontsSize = 0;
    QFont m_numeroFont;
    QFont m_postiFont;
    QFont m_aziendaFont;
    QString m_numeroFontKey, m_postiFontKey, m_aziendaFontKey; // their keys, for the label sizes kept
    QRectF m_numeroRect;
    QRectF m_postiRect;
    QRectF m_aziendaRect;
    QRectF m_markRect;
    QRect m_place;
    QRectF m_pictureRect; // inside the widget
    std::array<QRect, 4> m_maskRects; // the picture's and the labels' boxes the mask was made of
};

} // namespace vm::frontdesk
