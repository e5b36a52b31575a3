#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vm::ui {

// The forms' unit of length: 1440 twips to the inch, 15 twips to the screen pixel.
class Twips
{
public:
    static constexpr int PerPixel = 15;
    static constexpr int PerInch = 1440;

    static int toPixels(int twips); // rounded to the nearest pixel
    static double toPixelsF(double twips) { return twips / PerPixel; }
    static int fromPixels(int pixels) { return pixels * PerPixel; }
    static int fromPixelsF(double pixels);

    // Geometry given in twips (left, top, width, height), in pixels.
    static QRect rect(int left, int top, int width, int height);
    static QSize size(int width, int height) { return {toPixels(width), toPixels(height)}; }
    static QPoint point(int left, int top) { return {toPixels(left), toPixels(top)}; }
};

} // namespace vm::ui
