/*
 * Checks how picked rooms are gathered and handed on. A BookingHandOver collects rows of room,
 * arrival and departure text, tells whether a new stay clashes with them and refuses rows past its
 * Capacity. The static fill and clear work on ElencoPrenotazioneMultipla inside the StatoGlobale
 * passed in, so the second test inspects that list and not the object.
 */
#include "frontdesk/BookingHandOver.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vm::frontdesk;

namespace {

vm::DateTime d(int day, int month)
{
    return vm::DateTime::fromDate(2026, month, day);
}

TEST(BookingHandOver, AlreadySelectedWhenTheSameRoomsPeriodsOverlap)
{
    BookingHandOver selection;
    // A stay takes its arrival day but not its departure day, so these two rows meet on 5 July
    // without clashing. The query from 3 to 6 July overlaps both of them.
    selection.append({QStringLiteral("101"), QStringLiteral("01/07/2026"), QStringLiteral("05/07/2026")});
    selection.append({QStringLiteral("101"), QStringLiteral("05/07/2026"), QStringLiteral("08/07/2026")});
    struct Case {
        const char *room;
        vm::DateTime d1;
        vm::DateTime d2;
        bool selected;
    } const cases[] = {
        {"101", d(3, 7), d(6, 7), true},
        {"101", d(8, 7), d(10, 7), false},  // arrives on the last departure day
        {"101", d(28, 6), d(1, 7), false},  // leaves on the first arrival day
        {"101", d(2, 7), d(3, 7), true},
        {"102", d(3, 7), d(6, 7), false},
        {"101 ", d(3, 7), d(6, 7), false}, // the number as written
    };
    for (const Case &c : cases)
        EXPECT_EQ(selection.alreadySelected(QString::fromUtf8(c.room), c.d1, c.d2), c.selected) << c.room;
}

TEST(BookingHandOver, FillsAndEmptiesTheSharedList)
{
    auto stato = std::make_unique<vm::shared::StatoGlobale>();
    auto &list = stato->consegne.ElencoPrenotazioneMultipla;
    list[7] = {QStringLiteral("old"), QStringLiteral("x"), QStringLiteral("y")};

    BookingHandOver selection;
    for (int i = 1; i <= BookingHandOver::Capacity; ++i)
        EXPECT_TRUE(selection.append({QString::number(i), QStringLiteral("01/07/2026"), QStringLiteral("02/07/2026")}));
    EXPECT_TRUE(selection.isFull());
    EXPECT_FALSE(selection.append({QStringLiteral("101"), QStringLiteral("01/07/2026"), QStringLiteral("02/07/2026")}));
    EXPECT_EQ(selection.rooms().size(), 100u);

    BookingHandOver::fill(*stato, selection.rooms());
    // Rooms are written from row 1 on and row 0 stays empty, so 100 rooms occupy rows 1 to 100.
    EXPECT_EQ(list[0][0], QString());
    EXPECT_EQ(list[1][0], QStringLiteral("1"));
    EXPECT_EQ(list[100][0], QStringLiteral("100"));
    EXPECT_EQ(list[100][2], QStringLiteral("02/07/2026"));

    BookingHandOver::fill(*stato, {{QStringLiteral("12"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026")}});
    EXPECT_EQ(list[1], (std::array<QString, 3>{QStringLiteral("12"), QStringLiteral("10/05/2026"), QStringLiteral("11/05/2026")}));
    // One room now follows a hundred. Rows 2 and 7 held "2" and "7" after the first fill, so fill
    // must also empty the rows it does not use, or rooms of the earlier selection would stay in
    // the list.
    EXPECT_EQ(list[2][0], QString());
    EXPECT_EQ(list[7][0], QString());

    BookingHandOver::clear(*stato);
    for (const auto &row : list)
        EXPECT_EQ(row, (std::array<QString, 3>{}));
}

} // namespace
