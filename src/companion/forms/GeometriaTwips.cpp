#include "companion/forms/GeometriaTwips.h"

#include "ui/Twips.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vm::companion {

namespace {

constexpr const char *kProprietaTwips = "geometriaTwips";
constexpr const char *kProprietaPuntatore = "MousePointer";

// Places far beyond any page (a length typed with twenty digits) are held at a few metres away.
constexpr double kTwipsMassimi = 1e7;

int pixelDi(double twips)
{
    const double tenuti = std::isfinite(twips) ? std::clamp(twips, -kTwipsMassimi, kTwipsMassimi) : 0.0;
    return int(std::lround(tenuti / ui::Twips::PerPixel));
}

} // namespace

void poniTwips(QWidget *widget, const QRectF &twips)
{
    widget->setProperty(kProprietaTwips, twips);
    // Edges convert on their own, so that controls laid side by side stay touching.
    const int x = pixelDi(twips.left());
    const int y = pixelDi(twips.top());
    widget->setGeometry(x, y, std::max(0, pixelDi(twips.left() + twips.width()) - x),
                        std::max(0, pixelDi(twips.top() + twips.height()) - y));
}

QRectF twipsDi(const QWidget *widget)
{
    const QVariant v = widget->property(kProprietaTwips);
    if (v.isValid())
        return v.toRectF();
    const double t = ui::Twips::PerPixel;
    const QRect g = widget->geometry();
    return QRectF(g.x() * t, g.y() * t, g.width() * t, g.height() * t);
}

void poniPuntatore(QWidget *widget, int puntatore)
{
    widget->setProperty(kProprietaPuntatore, puntatore);
    widget->setCursor(puntatore == Puntatore::Orizzontale ? Qt::SizeHorCursor
                      : puntatore == Puntatore::Verticale ? Qt::SizeVerCursor
                                                          : Qt::ArrowCursor);
}

int puntatoreDi(const QWidget *widget)
{
    const QVariant v = widget->property(kProprietaPuntatore);
    return v.isValid() ? v.toInt() : Puntatore::Freccia;
}

} // namespace vm::companion
