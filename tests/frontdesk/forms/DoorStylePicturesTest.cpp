/*
 * Checks the door pictures for each style and state, first as committed in the source tree and
 * then as overridden by a file in a program folder. Both tests hand pixmap() the folder to look
 * in, so neither depends on where the build put its copies. The first also paints the pictures on
 * one sheet for viewing, a row for each style and a column for each state.
 */
#include "frontdesk/forms/DoorStylePictures.h"

#include "frontdesk/StartUpTestSupport.h"

#include "support/TestPictures.h"

#include "core/Paths.h"
#include "core/TextFile.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using Style = DoorStyle::Style;
using State = DoorStyle::State;

namespace {

// The pictures as committed, whatever the build has copied.
QString sourcePictures()
{
    return QStringLiteral(VM_SOURCE_DIR "/resources");
}

TEST(DoorStylePicturesTest, NineDistinctPicturesInTheirOwnSizes)
{
    const State states[] = {State::Libera, State::Occupata, State::PiuPrenotazioni};
    QList<QImage> seen;
    QImage sheet(3 * 250, 3 * 250, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    // Declared after the sheet so that it is destroyed before it, also when an ASSERT leaves the
    // test early.
    QPainter painter(&sheet);
    int row = 0;
    for (Style style : DoorStyle::All) {
        int column = 0;
        for (State state : states) {
            SCOPED_TRACE(DoorStyle::pictureName(style, state).toStdString());
            const QPixmap picture = DoorStylePictures::pixmap(style, state, sourcePictures());
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.width(), DoorStyle::pictureSide(style));
            const QImage image = picture.toImage();
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // transparent around the drawing
            // Images of different size are unequal at once, so the pixels decide between pictures
            // of the same side.
            for (const QImage &other : seen)
                EXPECT_NE(image, other);
            seen << image;
            painter.drawPixmap(column++ * 250, row * 250, picture);
        }
        ++row;
    }
    // Painting has to end before the sheet is saved.
    painter.end();
    vm::test::TestPictures::save(sheet, QStringLiteral("door-styles.png"));
}

TEST(DoorStylePicturesTest, APictureInTheProgramFolderWinsAndAScaledOneIsAsked)
{
    test::TempHome home;
    const QString own = vm::core::Paths::join(home.program(), DoorStyle::pictureFile(Style::Simboli, State::Libera));
    // The picture file may lie in a subfolder, which a new home need not have.
    QDir().mkpath(vm::core::Paths::folderOf(own));
    ASSERT_TRUE(vm::core::TextFile::write(
        own, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                            "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>"),
        vm::core::TextFile::Encoding::Utf8));
    EXPECT_EQ(DoorStylePictures::path(Style::Simboli, State::Libera, home.program()), own);
    // The drawing is 10 by 10 and 40 is asked, so a red pixel at the centre (20, 20) shows that
    // the drawing was scaled, not just the canvas.
    const QImage red = DoorStylePictures::pixmap(Style::Simboli, State::Libera, home.program(), 40).toImage();
    EXPECT_EQ(red.size(), QSize(40, 40));
    EXPECT_EQ(red.pixelColor(20, 20), QColor(255, 0, 0));
}

} // namespace
