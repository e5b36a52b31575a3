/*
 * Finds the picture file for a door style and state and renders it as a square pixmap. The
 * installed folder is searched only in builds that define VM_RESOURCES_DIR. Nothing is cached:
 * each call looks for the file and reads it again.
 */
#include "frontdesk/forms/DoorStylePictures.h"

#include "core/Paths.h"

#include <QFileInfo>
#include <QImageReader>

namespace vm::frontdesk {

QString DoorStylePictures::path(DoorStyle::Style style, DoorStyle::State state, const QString &programFolder)
{
    const QString relative = DoorStyle::pictureFile(style, state);
    const QString own = core::Paths::join(programFolder, relative);
    if (!programFolder.isEmpty() && QFileInfo(own).isFile())
        return own;
#ifdef VM_RESOURCES_DIR
    const QString installed = core::Paths::join(QStringLiteral(VM_RESOURCES_DIR), relative);
    if (QFileInfo(installed).isFile())
        return installed;
#endif
    return QString();
}

QPixmap DoorStylePictures::pixmap(DoorStyle::Style style, DoorStyle::State state, const QString &programFolder,
                                  int side)
{
    const QString file = path(style, state, programFolder);
    if (file.isEmpty())
        return QPixmap();
    QImageReader reader(file);
    const int size = side > 0 ? side : DoorStyle::pictureSide(style);
    // Set before read, so that the drawing is rendered directly at this size instead of being
    // scaled as a finished bitmap.
    reader.setScaledSize(QSize(size, size));
    return QPixmap::fromImage(reader.read());
}

} // namespace vm::frontdesk
