#pragma once

#include <QRectF>

class QWidget;

namespace vm::companion {

// The designer places its canvas in twips, as its records hold them: each control keeps the
// place it was given in twips (so that a box moved by 1000 twips has moved by exactly 1000) and
// shows it at 15 twips to the pixel.
void poniTwips(QWidget *widget, const QRectF &twips);
// The place last given in twips, or the control's own geometry in twips.
QRectF twipsDi(const QWidget *widget);

// The mouse pointer a control shows, as its handlers tell the editing mode by it.
namespace Puntatore {
constexpr int Freccia = 1;
constexpr int Orizzontale = 9; // width change
constexpr int Verticale = 7;   // height change
} // namespace Puntatore
void poniPuntatore(QWidget *widget, int puntatore);
int puntatoreDi(const QWidget *widget);

} // namespace vm::companion
