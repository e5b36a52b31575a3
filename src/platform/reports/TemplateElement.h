#pragma once

#include "reports/Selection.h"
#include "reports/TextPattern.h"

#include <QColor>
#include <QString>

#include <optional>

namespace vm::reports {

// A font as a template names it: "DejaVu Sans Mono, 8, bold". Fixed-pitch fonts print listings
// whose columns are made of blanks.
struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool fixedPitch = false;
    bool operator==(const FontSpec &) const = default;
};

// One thing a band draws. Positions and sizes are millimetres from the band's top left corner
// inside the page margins.
struct TemplateElement {
    enum class Kind { Text, Fixed, Line, Box, Picture };

    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    double w = -1; // below 0: to the right margin
    double h = -1; // below 0: to the bottom of the band (a line: 0, horizontal)
    TextPattern text;
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;   // text: break lines at the element's width
    bool grow = false;   // detail text: the band grows to hold the wrapped text
    bool shrink = false; // fixed text: one smaller pitch for every row when the longest row is too wide
    std::optional<TextPattern::Segment> when;   // drawn only when this field or parameter is set
    std::optional<TextPattern::Segment> unless; // drawn only when this one is not set
    double pen = 0.2; // line and box width, mm
    QColor fill;      // box fill; invalid: none
    FieldRef picture; // picture: the binary field holding the image
};

} // namespace vm::reports
