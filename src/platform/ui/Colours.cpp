/*
 * Converts between QColor and the program's colour numbers, and derives readable text colours and
 * style sheet text from them. toQColor() is the common path: it unpacks an RGB number or sends a
 * system reference to systemColour(), which asks the application's current palette.
 */
#include "ui/Colours.h"

#include <QApplication>
#include <QPalette>

namespace vm::ui {

// Alpha is dropped. The result stays within 24 bits, so it is never negative and cannot be taken
// for a system reference.
int Colours::toWindowsRgb(const QColor &colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

int Colours::readableTextOn(int background)
{
    const QColor c = toQColor(background);
    // Perceived brightness (ITU-R BT.601), 0 to 255.
    const double luce = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    // Pure red (255) weighs about 76 and gets white; yellow (65535) weighs about 226 and gets
    // WindowText, a system reference that needs toQColor() before painting.
    return luce < 128 ? rgb(255, 255, 255) : WindowText;
}

namespace {

// The Windows system colour indexes the forms use, on the nearest role of Qt's palette.
QColor systemColour(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);                 // window background
    case 6: return palette.color(QPalette::Shadow);               // window frame
    case 7: return palette.color(QPalette::WindowText);           // menu text
    case 8: return palette.color(QPalette::Text);                 // window text
    case 12: return palette.color(QPalette::Dark);                // application workspace
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);              // button face
    case 16: return palette.color(QPalette::Dark);                // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 21: return palette.color(QPalette::Shadow);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

QColor Colours::toQColor(int colour)
{
    // The low byte is the index: 0x80000005 gives 5, the palette's Base.
    if (isSystemColour(colour))
        return systemColour(colour & 0xFF);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QString Colours::backgroundStyle(int colour)
{
    // A system colour is resolved now, so the string does not follow a later palette change.
    return QStringLiteral("background-color: %1;").arg(toQColor(colour).name());
}

} // namespace vm::ui
