#include "RoomBoardTestSupport.h"

#include "support/TestPictures.h"

#include "frontdesk/forms/RoomCell.h"

#include <QImage>

using namespace vm::frontdesk;

namespace {

// A floor of fifteen rooms in the three states, drawn in each style. The pictures are saved among
// the tests' pictures (board.png, board-classiche.png, board-simboli.png), to be looked at.
class RoomBoardPicture : public roomboardtest::RoomBoardTest
{
protected:
    void SetUp() override
    {
        RoomBoardTest::SetUp();
        archive->tipologia(QStringLiteral("SIN"), 0x3050E0, 1);
        archive->tipologia(QStringLiteral("DOP"), 0x20A020, 2);
        archive->tipologia(QStringLiteral("TRI"), 0x1080F0, 3);
        const char *types[] = {"SIN", "DOP", "TRI"};
        for (int i = 0; i < 15; ++i)
            archive->camera(QString::number(101 + i), i % 5, i / 5, 1, QString::fromUtf8(types[i % 3]));
        const QString dal = QStringLiteral("10/05/2026"), al = QStringLiteral("11/05/2026");
        for (int room : {102, 106, 109, 113, 115}) {
            const auto b = archive->prenotazione();
            archive->riga(b, QString::number(room), dal, al);
            for (int g = 0; g < (room % 4); ++g)
                archive->ospite(b, QString::number(room), QStringLiteral("Ospite %1").arg(g + 1), 1, dal, al, g + 1);
        }
        for (int room : {104, 111})
            for (int n = 0; n < 2 + room % 2; ++n)
                archive->riga(archive->prenotazione(), QString::number(room), QStringLiteral("09/05/2026"),
                              QStringLiteral("12/05/2026"));
    }

    QImage draw(RoomBoardStyle style)
    {
        RoomBoard &b = makeBoard(QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026"));
        b.setDoorStyle(style);
        b.refresh();
        b.show();
        b.Camera_Click(b.cellOf(QStringLiteral("107")));
        b.setInformazioniCamera(true);
        b.Camera_MouseMove(b.cellOf(QStringLiteral("109")));
        return b.grab().toImage();
    }

    QImage cellImage(const QImage &image, const char *room) const
    {
        return image.copy(board->cell(board->cellOf(QString::fromUtf8(room)))->pictureGeometry());
    }
};

TEST_F(RoomBoardPicture, EachStateHasItsOwnPictureInEveryStyle)
{
    const struct {
        RoomBoardStyle style;
        const char *file;
    } styles[] = {{RoomBoardStyle::PorteModerne, "board.png"},
                  {RoomBoardStyle::PorteClassiche, "board-classiche.png"},
                  {RoomBoardStyle::Simboli, "board-simboli.png"}};
    for (const auto &s : styles) {
        const QImage image = draw(s.style);
        vm::test::TestPictures::save(image, QString::fromUtf8(s.file));
        // Free, occupied and several bookings differ; two free rooms of one type look alike but
        // for their numbers.
        const QImage free = cellImage(image, "101");
        const QImage occupied = cellImage(image, "106");
        const QImage several = cellImage(image, "111");
        EXPECT_NE(free, occupied) << s.file;
        EXPECT_NE(occupied, several) << s.file;
        EXPECT_NE(free, several) << s.file;
        EXPECT_EQ(board->cell(board->cellOf(QStringLiteral("111")))->toolTip(), QStringLiteral("111 (3)"));
    }
}

// The label sizes are kept between draws: a cell drawn again with another font size, style or
// text is measured for it, and drawn back as before it stands as it stood.
TEST(RoomCellLayout, LabelsFollowTheFontSizeStyleAndText)
{
    RoomCell cell(1);
    RoomCellLook look;
    look.numero = QStringLiteral("101");
    look.numeroPosti = QStringLiteral("2");
    const QRect place(100, 100, 60, 60);
    cell.draw(look, RoomBoardStyle::PorteModerne, 8, place);
    const QRectF numero8 = cell.numeroRect(), posti8 = cell.numeroPostiRect();
    const QRect geometry8 = cell.geometry();
    cell.draw(look, RoomBoardStyle::PorteModerne, 8, place);
    EXPECT_EQ(cell.numeroRect(), numero8);

    cell.draw(look, RoomBoardStyle::PorteModerne, 16, place);
    EXPECT_GT(cell.numeroRect().width(), numero8.width());
    EXPECT_GT(cell.numeroRect().height(), numero8.height());
    EXPECT_GT(cell.numeroPostiRect().height(), posti8.height());
    cell.draw(look, RoomBoardStyle::Simboli, 16, place);
    EXPECT_GT(cell.numeroRect().height(), numero8.height() * 1.5); // the symbols' number is larger still

    cell.draw(look, RoomBoardStyle::PorteModerne, 8, place);
    EXPECT_EQ(cell.numeroRect(), numero8);
    EXPECT_EQ(cell.numeroPostiRect(), posti8);
    EXPECT_EQ(cell.geometry(), geometry8);

    look.numero = QStringLiteral("10101");
    cell.draw(look, RoomBoardStyle::PorteModerne, 8, place);
    EXPECT_GT(cell.numeroRect().width(), numero8.width());
    cell.setMarked(true);
    const double marked = cell.numeroRect().width();
    EXPECT_GT(marked, numero8.width());
    cell.draw(look, RoomBoardStyle::PorteModerne, 8, place.translated(10, 0));
    EXPECT_EQ(cell.numeroRect().width(), marked);
    EXPECT_EQ(cell.pictureGeometry(), place.translated(10, 0));
}

} // namespace
