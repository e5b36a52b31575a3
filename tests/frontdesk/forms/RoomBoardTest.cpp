#include "RoomBoardTestSupport.h"

#include "frontdesk/forms/BoardCountersPanel.h"
#include "frontdesk/forms/BookingHandOverBanner.h"
#include "frontdesk/forms/BookingHandOverPanel.h"

#include "ui/FlexGrid.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vm::frontdesk;
using namespace roomboardtest;

namespace {

const QString kDal = QStringLiteral("10/05/2026");
const QString kAl = QStringLiteral("11/05/2026");

// Floor 1: 101 and 104 free, 102 one booking, 103 three, 105 one booking; 201 on floor 2.
class BoardWithRooms : public RoomBoardTest
{
protected:
    void SetUp() override
    {
        RoomBoardTest::SetUp();
        archive->tipologia(QStringLiteral("DOP"), 0xC08040, 2);
        archive->tipologia(QStringLiteral("TRI"), 0x40A0FF, 3);
        archive->camera(QStringLiteral("101"), 0, 0, 1, QStringLiteral("DOP"), QStringLiteral("AZ1"));
        archive->camera(QStringLiteral("102"), 1, 0, 1, QStringLiteral("DOP"), QStringLiteral("AZ1"));
        archive->camera(QStringLiteral("103"), 2, 0, 1, QStringLiteral("TRI"), QStringLiteral("AZ2"));
        archive->camera(QStringLiteral("104"), 3, 1, 1, QStringLiteral("TRI"), QStringLiteral("AZ2"));
        archive->camera(QStringLiteral("105"), 4, 2, 1, QStringLiteral("TRI"));
        archive->camera(QStringLiteral("201"), 0, 0, 2, QStringLiteral("DOP"));
        booking102 = archive->prenotazione();
        archive->riga(booking102, QStringLiteral("102"), kDal, kAl);
        for (int i = 0; i < 3; ++i)
            archive->riga(archive->prenotazione(), QStringLiteral("103"), QStringLiteral("09/05/2026"), QStringLiteral("12/05/2026"));
        booking105 = archive->prenotazione();
        archive->riga(booking105, QStringLiteral("105"), QStringLiteral("08/05/2026"), QStringLiteral("15/05/2026"));
    }

    std::int64_t booking102 = 0;
    std::int64_t booking105 = 0;
};

TEST_F(BoardWithRooms, DrawsEachRoomOfTheFloorInItsState)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    ASSERT_EQ(b.cellCount(), 5);
    const struct {
        const char *room;
        const char *picture;
        const char *toolTip;
        const char *capacity;
    } expected[] = {
        {"101", "camera", "101", " 2 "},
        {"102", "CameraOccupata", "102", " 0 | 2 "},
        {"103", "CameraPiuPrenotazioni", "103 (3)", " 0 | 3 "},
        {"104", "camera", "104", " 3 "},
        {"105", "CameraOccupata", "105", " 0 | 3 "},
    };
    for (const auto &e : expected) {
        const RoomCell *c = b.cell(cellOf(e.room));
        ASSERT_NE(c, nullptr) << e.room;
        EXPECT_EQ(c->objectName(), QString::fromUtf8(e.picture)) << e.room;
        EXPECT_EQ(c->toolTip(), QString::fromUtf8(e.toolTip)) << e.room;
        EXPECT_EQ(c->look().numeroPosti, QString::fromUtf8(e.capacity)) << e.room;
        EXPECT_TRUE(c->isVisibleTo(&b)) << e.room;
    }
    // Cells stand a cell apart on the room plan's grid, 1.01 cells wide.
    const RoomCell *c101 = b.cell(cellOf("101"));
    const RoomCell *c104 = b.cell(cellOf("104"));
    const double step = b.geometry().larghezzaCella / 15;
    EXPECT_NEAR(c104->pictureGeometry().center().x() - c101->pictureGeometry().center().x(), 3 * step, 1.5);
    EXPECT_NEAR(c104->pictureGeometry().center().y() - c101->pictureGeometry().center().y(), step, 1.5);
    EXPECT_EQ(b.cell(cellOf("101"))->coloreTipologia(), 0xC08040);

    QSignalSpy counters(&b, &RoomBoard::countersChanged);
    QSignalSpy refreshed(&b, &RoomBoard::refreshed);
    BoardCountersPanel labels;
    EXPECT_EQ(labels.camereLibere()->text(), QString());
    QObject::connect(&b, &RoomBoard::countersChanged, &labels, &BoardCountersPanel::setTexts);
    b.refresh();
    ASSERT_EQ(counters.size(), 1);
    EXPECT_EQ(labels.camereLibere()->text(), QStringLiteral("Camere Disponibili: 3")); // 101, 104 and 201
    EXPECT_EQ(labels.personePresenti()->text(), QStringLiteral("Persone Presenti: 0"));
    EXPECT_EQ(refreshed.size(), 1);
    EXPECT_EQ(RoomBoard::refreshCaption(0.37), QStringLiteral("        (Refresh: 0,37 s)"));
}

TEST_F(BoardWithRooms, AnArchiveThatCannotBeReadDrawsNoRoom)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    ASSERT_EQ(b.cellCount(), 5);
    QSignalSpy counters(&b, &RoomBoard::countersChanged);
    stato->programma.PercorsoArchivio = dir.filePath(QStringLiteral("Altrove/Archivio.mdb"));
    b.refresh();
    EXPECT_EQ(b.cellCount(), 0);
    EXPECT_FALSE(b.cell(1)->isVisibleTo(&b));
    EXPECT_TRUE(counters.isEmpty()); // the counters keep what they showed
}

TEST_F(BoardWithRooms, ARefreshReusesTheCellsUnlessARebuildIsAsked)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    EXPECT_FALSE(stato->richieste.GrigliaDaRicreare);
    QPointer<RoomCell> first = b.cell(1);
    setPeriod(QStringLiteral("20/05/2026"), QStringLiteral("21/05/2026"));
    b.refresh();
    EXPECT_EQ(b.cell(1), first.data());
    EXPECT_EQ(b.cell(cellOf("102"))->objectName(), QStringLiteral("camera"));

    b.setFloor(QStringLiteral("2"));
    stato->richieste.GrigliaDaRicreare = true;
    b.refresh();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(b.cellCount(), 1);
    EXPECT_EQ(b.CamereCelle(1), QStringLiteral("201"));
    EXPECT_EQ(b.CamereCelle(2), QString());
}

TEST_F(BoardWithRooms, AFreeRoomIsBookedAtOnceForTheBoardsPeriod)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    QSignalSpy chiudi(&b, &RoomBoard::chiudiMenu);
    b.Camera_Click(cellOf("101"));
    ASSERT_EQ(target->shows.size(), 1u);
    EXPECT_EQ(target->shows[0].rooms, (std::vector<std::array<QString, 3>>{{QStringLiteral("101"), kDal, kAl}}));
    EXPECT_TRUE(stato->consegne.ElencoPrenotazioneMultipla[1][0].isEmpty()); // emptied once the form has read it
    EXPECT_EQ(b.cell(cellOf("101"))->numeroCaption(), QStringLiteral("«101»"));
    EXPECT_EQ(chiudi.size(), 1);

    // The mark moves with the clicks and survives a refresh.
    b.Camera_Click(cellOf("104"));
    EXPECT_EQ(b.cell(cellOf("101"))->numeroCaption(), QStringLiteral("101"));
    b.refresh();
    EXPECT_EQ(b.cell(cellOf("104"))->numeroCaption(), QStringLiteral("«104»"));
    b.SegnaClick(0, 0);
    EXPECT_EQ(b.cell(cellOf("104"))->numeroCaption(), QStringLiteral("104"));
}

TEST_F(BoardWithRooms, WithoutThePermissionAClickOnlyMarksTheRoom)
{
    stato->programma.UtenteCorrente = QStringLiteral("Mario");
    RoomBoard &b = makeBoard(kDal, kAl);
    b.Camera_Click(cellOf("101"));
    b.CameraOccupata_Click(cellOf("103"));
    EXPECT_TRUE(target->shows.empty());
    EXPECT_TRUE(target->lists.isEmpty());
    EXPECT_EQ(b.cell(cellOf("103"))->numeroCaption(), QStringLiteral("«103»"));

    stato->permessi.PermessoPrenotazioni = true;
    b.Camera_Click(cellOf("101"));
    EXPECT_EQ(target->shows.size(), 1u);
}

TEST_F(BoardWithRooms, SeveralRoomsAreBookedInOneGo)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    QSignalSpy finished(&b, &RoomBoard::prenotazioneMultiplaTerminata);
    b.PrenotazioneMultipla_MouseUp(true);
    ASSERT_TRUE(b.multiRoomMode());
    BookingHandOverPanel &panel = *b.multiRoomPanel();
    EXPECT_FALSE(panel.prenotazione()->isEnabled());

    setPeriod(QStringLiteral("01/07/2026"), QStringLiteral("05/07/2026"));
    b.Camera_Click(cellOf("101"));
    setPeriod(QStringLiteral("05/07/2026"), QStringLiteral("08/07/2026"));
    b.Camera_Click(cellOf("101"));
    EXPECT_TRUE(panel.prenotazione()->isEnabled());
    setPeriod(QStringLiteral("03/07/2026"), QStringLiteral("06/07/2026"));
    dialogs.expectMessage(QStringLiteral("Attenzione camera già selezionata!")).icon(vm::ui::Icon::Critical);
    b.Camera_Click(cellOf("101"));
    b.Camera_Click(cellOf("104"));
    dialogs.expectMessage(QStringLiteral("Attenzione camera occupata!")).icon(vm::ui::Icon::Critical);
    b.CameraOccupata_Click(cellOf("102"));
    EXPECT_TRUE(target->shows.empty());

    const vm::ui::FlexGrid &grid = *panel.griglia();
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("N° Camera"));
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("104"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("05/07/2026"));
    EXPECT_EQ(grid.colWidth(1), 1200);

    b.Prenotazione_Click();
    ASSERT_EQ(target->shows.size(), 1u);
    const std::vector<std::array<QString, 3>> rooms{{QStringLiteral("101"), QStringLiteral("01/07/2026"), QStringLiteral("05/07/2026")},
                                                    {QStringLiteral("101"), QStringLiteral("05/07/2026"), QStringLiteral("08/07/2026")},
                                                    {QStringLiteral("104"), QStringLiteral("03/07/2026"), QStringLiteral("06/07/2026")}};
    EXPECT_EQ(target->shows[0].rooms, rooms);
    EXPECT_TRUE(stato->consegne.ElencoPrenotazioneMultipla[1][0].isEmpty());
    EXPECT_FALSE(b.multiRoomMode());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(grid.cols(), 1);
    EXPECT_EQ(grid.textMatrix(2, 0), QStringLiteral("Partenza"));
}

TEST_F(BoardWithRooms, TheSelectionStopsAtAHundredRoomsAndSaysSo)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    b.PrenotazioneMultipla_MouseUp(true);
    const vm::DateTime start = vm::DateTime::fromDate(2027, 1, 1);
    for (int i = 0; i < 101; ++i) {
        b.setPeriod(start.addDays(i), start.addDays(i + 1));
        if (i == 100)
            dialogs.expectMessage(QStringLiteral("al massimo 100 camere")).icon(vm::ui::Icon::Critical);
        b.Camera_Click(cellOf("101"));
    }
    b.Prenotazione_Click();
    ASSERT_EQ(target->shows.size(), 1u);
    EXPECT_EQ(target->shows[0].rooms.size(), 100u);
    EXPECT_EQ(target->shows[0].rooms.back()[1], start.addDays(99).toDateText());
}

TEST_F(BoardWithRooms, AnOpenBookingFormIsNotHandedWhatItWouldNotRead)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    target->formOpen = true;
    dialogs.expectMessage(QStringLiteral("la scheda Prenotazione è già aperta")).icon(vm::ui::Icon::Critical);
    b.Camera_Click(cellOf("101"));
    dialogs.expectMessage(QStringLiteral("la scheda Prenotazione è già aperta"));
    b.CameraOccupata_Click(cellOf("102"));
    EXPECT_TRUE(target->shows.empty());
    EXPECT_EQ(target->broughtForward, 2) << "the open form comes forward, to be closed";
    EXPECT_EQ(stato->consegne.IndicePrenotazioneDaAprire, 0);
    EXPECT_TRUE(stato->consegne.ElencoPrenotazioneMultipla[1][0].isEmpty());

    // In multi-room mode the selection waits for the form to close.
    b.PrenotazioneMultipla_MouseUp(true);
    b.Camera_Click(cellOf("101"));
    dialogs.expectMessage(QStringLiteral("la scheda Prenotazione è già aperta"));
    b.Prenotazione_Click();
    EXPECT_EQ(b.selection().rooms().size(), 1u);
    EXPECT_EQ(target->broughtForward, 3);
    target->formOpen = false;
    b.Prenotazione_Click();
    ASSERT_EQ(target->shows.size(), 1u);
    EXPECT_EQ(target->shows[0].rooms.size(), 1u);
}

TEST_F(BoardWithRooms, AnOccupiedRoomOpensItsBookingOrTheListOfItsBookings)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    b.CameraOccupata_Click(cellOf("102"));
    ASSERT_EQ(target->shows.size(), 1u);
    EXPECT_EQ(target->shows[0].indice, booking102);
    b.CameraPiuPrenotazioni_Click(cellOf("103"));
    EXPECT_EQ(target->lists, QStringList{QStringLiteral("103|10/05/2026|11/05/2026")});

    // The archive decides at the click: the line has gone since the board was drawn.
    archive->db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE NroCamera = ?"), {QStringLiteral("105")});
    stato->consegne.IndicePrenotazioneDaAprire = 0;
    b.CameraOccupata_Click(cellOf("105"));
    ASSERT_EQ(target->shows.size(), 2u);
    EXPECT_EQ(target->shows[1].indice, 0);
}

TEST_F(BoardWithRooms, MultiCompanyModeHandsTheRoomsCompanyAndSwitchesTheFilter)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    b.setCompanyFilter(true, QStringLiteral("AZ1"));
    b.refresh();
    EXPECT_EQ(b.cellCount(), 2);
    EXPECT_EQ(b.cell(cellOf("101"))->look().codiceAzienda, QStringLiteral("AZ1"));
    b.Camera_Click(cellOf("101"));
    EXPECT_EQ(target->shows.back().azienda, QStringLiteral("AZ1"));

    b.setCompanyFilter(true, QString());
    b.refresh();
    QSignalSpy changed(&b, &RoomBoard::aziendaCambiata);
    b.PrenotazioneMultipla_MouseUp(true);
    b.Camera_Click(cellOf("104"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("AZ2"));
}

TEST_F(BoardWithRooms, AddRoomModeHandsTheRoomWithItsOwnTypeToTheOpenBooking)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    stato->consegne.ModalitaAggiuntaCamera = true;
    b.setAggiuntaCamera(true);
    EXPECT_FALSE(b.addRoomBanner()->isHidden());
    QSignalSpy ended(&b, &RoomBoard::aggiuntaCameraTerminata);

    b.CameraOccupata_Click(cellOf("102")); // ignored in this mode
    b.Camera_Click(cellOf("104"));
    EXPECT_EQ(target->added, QStringList{QStringLiteral("104|10/05/2026|11/05/2026|TRI")});
    EXPECT_TRUE(target->shows.empty());
    EXPECT_TRUE(b.addRoomBanner()->isHidden());
    EXPECT_EQ(ended.size(), 1);

    b.setAggiuntaCamera(true);
    b.Command13_Click();
    EXPECT_FALSE(stato->consegne.ModalitaAggiuntaCamera);
    EXPECT_TRUE(b.addRoomBanner()->isHidden());
    EXPECT_EQ(target->shows.size(), 1u);
}

TEST_F(BoardWithRooms, TheInformationPanelFollowsThePointerOverBookedRooms)
{
    archive->ospite(booking102, QStringLiteral("102"), QStringLiteral("Rossi Anna"), 1, kDal, kAl, 1);
    archive->ospite(booking102, QStringLiteral("102"), QStringLiteral("Rossi Luca"), 0, kDal, kAl, 2);
    RoomBoard &b = makeBoard(kDal, kAl);
    b.show();
    QSignalSpy named(&b, &RoomBoard::cameraSelezionata);

    b.Camera_MouseMove(cellOf("102"));
    EXPECT_TRUE(b.infoPanel() == nullptr || b.infoPanel()->isHidden()); // " INF." is off
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named[0][0].toString(), QStringLiteral("102"));
    EXPECT_TRUE(b.cell(cellOf("102"))->isHovered());

    b.setInformazioniCamera(true);
    b.Camera_MouseMove(cellOf("102"));
    EXPECT_EQ(named.size(), 1); // the same room: not named again
    RoomInfoPanel *panel = b.infoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->caption(), QStringLiteral("  Dal : 10/05/2026 Al : 11/05/2026  \r\n   - Rossi Anna (A) \r\n   - Rossi Luca "));
    const QRect cell = b.cell(cellOf("102"))->pictureGeometry();
    EXPECT_GT(panel->y(), cell.bottom()); // the room is in the upper half: the panel goes below it
    EXPECT_EQ(panel->x(), cell.x());
    // The panel is a little larger than its text, on every side.
    EXPECT_EQ(panel->width(), panel->label()->width() + 4);

    // The lower half: above the room.
    b.Camera_MouseMove(cellOf("105"));
    EXPECT_LT(panel->y() + panel->height(), b.cell(cellOf("105"))->pictureGeometry().top());

    // A free room hides it a moment later.
    b.Camera_MouseMove(cellOf("101"));
    EXPECT_TRUE(panel->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(panel->isHidden(), 2000);
    EXPECT_FALSE(b.cell(cellOf("102"))->isHovered());

    b.clearHover();
    EXPECT_EQ(named.last()[0].toString(), QString());
}

TEST_F(BoardWithRooms, PressingARoomLightsIt)
{
    RoomBoard &b = makeBoard(kDal, kAl);
    b.show();
    RoomCell *c = b.cell(cellOf("104"));
    const QPoint centre = c->mapFromParent(c->pictureGeometry().center());
    QTest::mousePress(c, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(c->isPressed());
    QTest::mouseRelease(c, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(c->isPressed());
    ASSERT_EQ(target->shows.size(), 1u); // the click booked it
    EXPECT_EQ(target->shows[0].rooms[0][0], QStringLiteral("104"));
}

} // namespace
