/*
 * Checks how a room's state becomes the captions, colours and tooltip of its cell, and how the
 * window's size becomes the size and place of the cells. RoomCellLook::of works from a room, a
 * period, a style and a flag for the company code; RoomBoardGeometry::compute works from width,
 * height, toolbar bottom, rows and columns. Both return plain values, so the tests need no window.
 */
#include "frontdesk/RoomBoardGeometry.h"
#include "frontdesk/RoomCellLook.h"

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

const OccupancyPeriod oneNight{vm::DateTime::fromDate(2026, 5, 10), vm::DateTime::fromDate(2026, 5, 11)};
const OccupancyPeriod twoNights{vm::DateTime::fromDate(2026, 5, 10), vm::DateTime::fromDate(2026, 5, 12)};

// The defaults give a room for three persons with one booking row; nullopt for persons stands for
// a room without a type, whose capacity is unknown.
OccupancyRoom room(OccupancyState state, int present, std::optional<std::int64_t> persons = 3, int lines = 1)
{
    OccupancyRoom r;
    r.nroCamera = QStringLiteral("12");
    r.state = state;
    r.personePresenti = present;
    r.nroPersone = persons;
    r.righe = lines;
    return r;
}

struct CapacityCase {
    const char *what;
    OccupancyRoom room;
    OccupancyPeriod period;
    RoomBoardStyle style;
    const char *caption;
    int colour;
    bool border;
};

TEST(RoomCellLook, CapacityLabel)
{
    using S = OccupancyState;
    // An occupied room over one night shows present | capacity: red at 0, green when the two are
    // equal, olive otherwise, so 4 of 3 is olive just as 1 of 3 is. A free room or a longer period
    // shows the capacity alone in dark grey, and there the border depends on the Simboli style. A
    // missing capacity leaves its place blank.
    const CapacityCase cases[] = {
        {"free", room(S::Libera, 0), oneNight, RoomBoardStyle::PorteModerne, " 3 ", RoomCellLook::DarkGrey, false},
        {"free, symbols", room(S::Libera, 0), oneNight, RoomBoardStyle::Simboli, " 3 ", RoomCellLook::DarkGrey, true},
        {"nobody arrived", room(S::Occupata, 0), oneNight, RoomBoardStyle::PorteModerne, " 0 | 3 ", RoomCellLook::Red, true},
        {"all arrived", room(S::Occupata, 3), oneNight, RoomBoardStyle::PorteClassiche, " 3 | 3 ", RoomCellLook::Green, true},
        {"some arrived", room(S::PiuPrenotazioni, 1, 3, 2), oneNight, RoomBoardStyle::PorteModerne, " 1 | 3 ",
         RoomCellLook::Olive, true},
        {"more than the beds", room(S::Occupata, 4), oneNight, RoomBoardStyle::PorteModerne, " 4 | 3 ", RoomCellLook::Olive, true},
        {"longer period", room(S::Occupata, 3), twoNights, RoomBoardStyle::PorteModerne, " 3 ", RoomCellLook::DarkGrey, false},
        {"longer period, symbols", room(S::Occupata, 3), twoNights, RoomBoardStyle::Simboli, " 3 ", RoomCellLook::DarkGrey, true},
        {"no type", room(S::Libera, 0, std::nullopt), oneNight, RoomBoardStyle::PorteModerne, "  ", RoomCellLook::DarkGrey, false},
        {"no type, occupied", room(S::Occupata, 0, std::nullopt), oneNight, RoomBoardStyle::PorteModerne, " 0 |  ",
         RoomCellLook::Red, true},
    };
    for (const CapacityCase &c : cases) {
        const RoomCellLook look = RoomCellLook::of(c.room, c.period, c.style, false);
        EXPECT_EQ(look.numeroPosti, QString::fromUtf8(c.caption)) << c.what;
        EXPECT_EQ(look.numeroPostiColour, c.colour) << c.what;
        EXPECT_EQ(look.numeroPostiBorder, c.border) << c.what;
    }
}

TEST(RoomCellLook, TooltipNumberColourAndCompany)
{
    // Three rows add their count to the tooltip, "12 (3)", while a room with one row shows the
    // bare number. The company code is filled in when the last argument is true and stays empty
    // when it is false.
    OccupancyRoom several = room(OccupancyState::PiuPrenotazioni, 0, 2, 3);
    several.codiceAzienda = QStringLiteral("AZ1");
    RoomCellLook look = RoomCellLook::of(several, twoNights, RoomBoardStyle::PorteModerne, true);
    EXPECT_EQ(look.toolTip, QStringLiteral("12 (3)"));
    EXPECT_EQ(look.numeroColour, RoomCellLook::DarkRed);
    EXPECT_EQ(look.codiceAzienda, QStringLiteral("AZ1"));
    EXPECT_EQ(RoomCellLook::of(several, twoNights, RoomBoardStyle::PorteModerne, false).codiceAzienda, QString());

    look = RoomCellLook::of(room(OccupancyState::Occupata, 1), oneNight, RoomBoardStyle::PorteModerne, false);
    EXPECT_EQ(look.toolTip, QStringLiteral("12"));
    look = RoomCellLook::of(room(OccupancyState::Libera, 0), oneNight, RoomBoardStyle::PorteModerne, false);
    EXPECT_EQ(look.toolTip, QStringLiteral("12"));
    EXPECT_EQ(look.numeroColour, RoomCellLook::SystemButtonText);
    EXPECT_EQ(look.personePresenti, QStringLiteral("0"));
}

TEST(RoomBoardGeometry, CellsFitTheBandAndCentre)
{
    // 15 000 x 11 000 twips, toolbar down to 2 000, 5 rows of 10 columns.
    RoomBoardGeometry g = RoomBoardGeometry::compute(15000, 11000, 2000, 5, 10);
    EXPECT_DOUBLE_EQ(g.altezzaRiga, 1500);         // (11000 - 2000 - 1500) / 5
    EXPECT_DOUBLE_EQ(g.larghezzaCella, 1440);      // (15000 - 600) / 10 is the smaller
    EXPECT_DOUBLE_EQ(g.altezzaCella, 1440);
    // The origin is the centre of the first cell: ten cells of 1440 centred on 7500 start at 300,
    // and half a cell more gives 1020. Vertically, five cells centred on 5750 start at 2150, which
    // gives 2870.
    EXPECT_DOUBLE_EQ(g.origineX, 7200 + 300 - 9 * 720.0);
    EXPECT_DOUBLE_EQ(g.origineY, 2000 + 3750 - 4 * 720.0);
    EXPECT_DOUBLE_EQ(g.latoImmagine, 1.01 * 1440);
    // 1500 / 200 would be 7.5, yet the size comes out as 8.
    EXPECT_DOUBLE_EQ(g.dimensioneCarattere, 8);

    g = RoomBoardGeometry::compute(30000, 13500, 2000, 0, 0); // a grid of 0 x 0 is used as 1 x 1
    EXPECT_EQ(g.righe, 1);
    EXPECT_EQ(g.colonne, 1);
    EXPECT_DOUBLE_EQ(g.altezzaRiga, 10000);
    EXPECT_DOUBLE_EQ(g.dimensioneCarattere, 50); // R / 200
    // The height is added up from the toolbar, the fixed 1500 and five rows, so the row height is
    // exactly 2000 and the size 2000 / 200 = 10. The next line does the same with rows of 1600,
    // giving 8.
    EXPECT_DOUBLE_EQ(RoomBoardGeometry::compute(30000, 1000 + 1500 + 2000 * 5, 1000, 5, 1).dimensioneCarattere, 10);
    EXPECT_DOUBLE_EQ(RoomBoardGeometry::compute(30000, 1000 + 1500 + 1600 * 5, 1000, 5, 1).dimensioneCarattere, 8);
    // 3000 - 2000 - 1500 leaves -500 for the rows, so the cells have no room.
    EXPECT_FALSE(RoomBoardGeometry::compute(15000, 3000, 2000, 5, 10).fits());
}

} // namespace
