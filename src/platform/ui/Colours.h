#pragma once

#include <QColor>
#include <QString>

namespace vm::ui {

// Colours as the program stores and compares them. A colour is a Windows RGB number
// (red + 256 × green + 65536 × blue), or a reference to a system colour: the high bit set and the
// colour's index below it. A reference stands for the system colour whatever its value, so it
// never equals an RGB number (the forms rely on that to tell "no colour of its own" apart).
class Colours
{
public:
    static constexpr int WindowBackground = static_cast<int>(0x80000005u);
    static constexpr int WindowText = static_cast<int>(0x80000008u);
    static constexpr int AppWorkspace = static_cast<int>(0x8000000Cu);
    static constexpr int Highlight = static_cast<int>(0x8000000Du);
    static constexpr int HighlightText = static_cast<int>(0x8000000Eu);
    static constexpr int ButtonFace = static_cast<int>(0x8000000Fu);
    static constexpr int ButtonShadow = static_cast<int>(0x80000010u);
    static constexpr int GrayText = static_cast<int>(0x80000011u);
    static constexpr int ButtonText = static_cast<int>(0x80000012u);

    static constexpr int rgb(int red, int green, int blue)
    {
        return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
    }
    static constexpr bool isSystemColour(int colour) { return colour < 0; }

    static int toWindowsRgb(const QColor &colour);
    // The RGB number's colour; a system reference gives the system colour of the palette.
    static QColor toQColor(int colour);
    // The text colour that reads on the background: white on a dark colour, else the window's text.
    static int readableTextOn(int background);
    // The style sheet text that paints a control's background in the colour.
    static QString backgroundStyle(int colour);
};

} // namespace vm::ui
