// The main window with the rooms windows registered, as the program wires them: their commands are
// enabled, and the rooms entered in the room plan editor appear on the room board.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/TestPictures.h"

#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/RoomsForms.h"

#include "rooms/RoomsTestArchive.h"

#include "core/FixedClock.h"
#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomCell.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace vm;
using vm::ui::Answer;

namespace {

using vm::rooms::test::Blu;
using vm::rooms::test::Verde;

// Follows the rooms from typing to display. The fixture fills a fresh archive with a grid of 3
// rows by 5 columns and two room types, then registers the rooms windows among the main window's
// commands, all before the test logs in. The test opens those windows from the menu, types room
// numbers into the plan, paints their types by dragging and saves. The archive carries the result
// over: rows are counted there first, then the board's cells, colours and free-room label are read
// once the plan has closed.
class MainWindowRooms : public frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archive = useArchive();
        frontdesk::test::setSetting(archive, QStringLiteral("Righe"), 3);
        frontdesk::test::setSetting(archive, QStringLiteral("Colonne"), 5);
        const db::Database db = db::Database::open(archive);
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieCamere"));
        // Doppia goes in before Singola; the test later picks them at rows 0 and 1 of the type
        // grid.
        for (const auto &[codice, nome, colore] : {std::tuple{"DOP", "Doppia", Verde}, std::tuple{"SIN", "Singola", Blu}}) {
            rs.addNew();
            rs.setValue(QStringLiteral("CodiceTipologia"), QString::fromLatin1(codice));
            rs.setValue(QStringLiteral("NomeTipologia"), QString::fromLatin1(nome));
            rs.setValue(QStringLiteral("NroPersone"), 2);
            rs.setValue(QStringLiteral("Colore"), double(colore));
            rs.update();
        }
        // The flag is read at each call through the lambda, so a change made after SetUp is still
        // seen.
        rooms.multiAzienda = [this] { return ctx.MultiAzienda; };
        rooms.printers = ctx.printers;
        // A name before :: is looked up among namespaces and types only, so rooms::RoomsForms
        // still finds the namespace although the member `rooms` hides it elsewhere in the class.
        rooms::RoomsForms::registerIn(rooms, ctx.commands);
    }

    // Turns two cells into pixel positions and sends press, move and release straight to the
    // viewport. Offsets are summed from row 0 and column 0, so the grid must not be scrolled.
    static void drag(ui::FlexGrid &grid, int fromRow, int fromCol, int toRow, int toCol)
    {
        const auto at = [&grid](int row, int col) {
            int top = 0, left = 0;
            for (int r = 0; r < row; ++r)
                top += grid.rowHeight(r);
            for (int c = 0; c < col; ++c)
                left += grid.colWidth(c);
            // Sizes are added up in twips and converted once at the end, so rounding to pixels
            // does not build up from cell to cell. Half the cell's own size puts the point at its
            // centre.
            return QPointF(ui::Twips::toPixels(left + grid.colWidth(col) / 2), ui::Twips::toPixels(top + grid.rowHeight(row) / 2));
        };
        const auto send = [&grid](QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, p, grid.viewport()->mapToGlobal(p), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &event);
        };
        send(QEvent::MouseButtonPress, at(fromRow, fromCol), Qt::LeftButton, Qt::LeftButton);
        // Qt reports a move with no causing button but with the left one still held; the release
        // is the reverse, left as the cause and nothing held.
        send(QEvent::MouseMove, at(toRow, toCol), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at(toRow, toCol), Qt::LeftButton, Qt::NoButton);
    }

    QString archive;
    rooms::RoomsContext rooms{forms, dialogs, stato, errori, avvisi};
};

TEST_F(MainWindowRooms, TheRoomsEnteredInThePlanAppearOnTheBoard)
{
    // Set before the login and kept alive to the end of the test, so the board is always drawn for
    // the same day and hour.
    const core::FixedClock clock(DateTime::fromDateTime(2025, 7, 14, 9, 0));
    frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_TRUE(avvio.mConfigurazioniCamere->isEnabled());
    EXPECT_TRUE(avvio.mListinoCamere->isEnabled());
    EXPECT_TRUE(avvio.mListinoAccessori->isEnabled());
    EXPECT_FALSE(avvio.mListinoSale->isEnabled()); // the halls' price list is not there
    EXPECT_EQ(avvio.tabellone->cellCount(), 0);

    avvio.mListinoAccessori->trigger();
    EXPECT_NE(forms.find<rooms::F_ListinoAccessori>(), nullptr);
    avvio.mListinoCamere->trigger();
    ASSERT_NE(forms.find<rooms::F_ListinoCamere>(), nullptr);
    forms.unload<rooms::F_ListinoCamere>();
    forms.unload<rooms::F_ListinoAccessori>();

    avvio.mConfigurazioniCamere->trigger();
    auto *plan = forms.find<rooms::F_ConfiguraGriglia>();
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->Griglia->cols(), 5);
    // An empty string leaves its cell without a room: 4 + 3 + 3 numbers make the 10 rooms counted
    // below.
    const char *numbers[3][5] = {{"001", "002", "003", "", "004"}, {"005", "", "006", "", "007"}, {"008", "009", "", "", "010"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            // The keys go to the current cell, so row and column are set before typing.
            plan->Griglia->setRow(r);
            plan->Griglia->setCol(c);
            QTest::keyClicks(plan->Griglia, QString::fromLatin1(numbers[r][c]));
        }
    plan->GrigliaTipologie->setRow(0); // Doppia
    plan->GrigliaTipologie_Click();
    // Covers columns 0 to 2 on all three rows: seven rooms, 001 among them.
    drag(*plan->Griglia, 0, 0, 2, 2);
    plan->GrigliaTipologie->setRow(1); // Singola
    plan->GrigliaTipologie_Click();
    // Dragged upwards and to the left, so the block must come out the same from its opposite
    // corner: columns 3 and 4, with rooms 004, 007 and 010.
    drag(*plan->Griglia, 2, 4, 0, 3);
    vm::test::TestPictures::save(plan->grab(), QStringLiteral("room-plan.png"));
    // The answer is queued before the click, because the question is asked while the click is
    // still running.
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
    plan->Registra->click();
    EXPECT_EQ(db::Database::open(archive).scalar(QStringLiteral("SELECT count(*) FROM TabellaStrutturaCamere")).toLong(), 10);
    plan->Fine->click();
    settle();
    ASSERT_FALSE(forms.isLoaded<rooms::F_ConfiguraGriglia>());
    // The save's notice closes itself, and the main window is active again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !forms.isLoaded<shared::MessaggioBox>(); }, 5000));
    EXPECT_EQ(forms.activeForm(), &avvio);

    // Back on the main window, its board is redrawn with the new rooms in their types' colours.
    frontdesk::RoomBoard &board = *avvio.tabellone;
    // Stops the test here when the count is wrong, since the next lines use the cells found
    // without checking them.
    ASSERT_EQ(board.cellCount(), 10);
    EXPECT_EQ(board.cell(board.cellOf(QStringLiteral("001")))->coloreTipologia(), Verde);
    EXPECT_EQ(board.cell(board.cellOf(QStringLiteral("007")))->coloreTipologia(), Blu);
    EXPECT_EQ(avvio.LabelCamereLibere->text(), QStringLiteral("Camere Disponibili: 10"));

    avvio.setWindowState(Qt::WindowNoState);
    avvio.resize(1280, 760);
    settle();
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("board-rooms.png"));
}

} // namespace
