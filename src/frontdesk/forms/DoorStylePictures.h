#pragma once

#include "frontdesk/DoorStyle.h"

#include <QPixmap>
#include <QString>

namespace vm::frontdesk {

// The nine pictures of the door styles, drawn as SVG files under pictures/doors: the program
// folder's copy when there is one (a picture the user placed there wins), else the installed one.
class DoorStylePictures
{
public:
    // The file that is used, "" when neither place has it.
    static QString path(DoorStyle::Style style, DoorStyle::State state, const QString &programFolder);
    // The picture at its own size (250 or 200 pixels a side), or at the size asked; a null pixmap
    // when the file is missing or unreadable.
    static QPixmap pixmap(DoorStyle::Style style, DoorStyle::State state, const QString &programFolder,
                          int side = 0);
};

} // namespace vm::frontdesk
