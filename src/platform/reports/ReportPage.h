#pragma once

#include "reports/TemplateElement.h"

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

namespace vm::reports {

// One thing drawn on a laid-out page, in millimetres from the sheet's top left corner; its texts
// are final (placeholders, page numbers and page count filled in).
struct PageItem {
    enum class Kind { Text, Line, Box, Picture };

    Kind kind = Kind::Text;
    QRectF rect; // a line runs from rect.topLeft() to rect.bottomRight()
    QString text;
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    double pen = 0.2; // mm
    QColor fill;
    QByteArray picture; // the image file's bytes
    bool stretch = false; // a picture filling its rectangle, its proportions not kept
};

// A laid-out page: what the painter draws on one sheet.
struct ReportPage {
    std::vector<PageItem> items;

    // The texts of the page in the order they are drawn (band by band, row by row).
    QStringList texts() const
    {
        QStringList result;
        for (const PageItem &item : items) {
            if (item.kind == PageItem::Kind::Text)
                result.append(item.text);
        }
        return result;
    }
};

} // namespace vm::reports
