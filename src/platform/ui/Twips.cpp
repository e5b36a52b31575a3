#include "ui/Twips.h"

#include <cmath>

namespace vm::ui {

int Twips::toPixels(int twips)
{
    return int(std::lround(double(twips) / PerPixel));
}

int Twips::fromPixelsF(double pixels)
{
    return int(std::lround(pixels * PerPixel));
}

QRect Twips::rect(int left, int top, int width, int height)
{
    // Edges convert on their own, so that controls laid side by side in twips stay touching.
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

} // namespace vm::ui
