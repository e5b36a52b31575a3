// The date boxes on a real X server, typed into with the real keyboard and entered with the real
// pointer: the board's "A DATA" typed over after Ctrl+A, and "Stampa Situazione"'s "Dal" emptied
// with End and ten Backspaces and typed again, printed and read back from the archive.
#include "EventiReali.h"

#include "authorities/forms/StampeAutoritaTest.h"
#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomBoardTestSupport.h"
#include "frontdesk/forms/RoomCell.h"
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/TestPictures.h"

#include "authorities/forms/F_StampaSituazione.h"
#include "core/FixedClock.h"
#include "ui/DatePicker.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vm::authorities::test::giorno;

namespace {

// A point a quarter of the way along the box and at half its height, so the click falls on the
// text and not on its right end: in a box 100 by 20 it is (25, 10).
QPoint nelTesto(const QWidget *box)
{
    return QPoint(box->width() / 4, box->height() / 2);
}

// What the X server shows, for a person to look at.
void fotografaSchermo(const QString &nome)
{
    vm::test::TestPictures::save(QGuiApplication::primaryScreen()->grabWindow(0), nome);
}

// The room board with room 101 alone, at a fixed date, with a target that records the bookings the
// board asks for.
class PeriodoTabellone : public vm::frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        const QString archive = useBoardArchive();
        vm::frontdesk::test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
        // The board hands a clicked room's booking to this target, whose shows the test reads at
        // the end.
        ctx.bookingTarget = &target;
    }

    // Not used by name: it holds the date at 17/12/2026 while the fixture lives, and the expected
    // arrival day and the first departure day, the 18th, depend on it.
    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2026, 12, 17, 9, 0)};
    roomboardtest::RecordingTarget target{stato};
    // DISPLAY is set by main before the tests run, so these events go to the same server the Qt
    // windows are on.
    vm::test::EventiReali mani{qEnvironmentVariable("DISPLAY")};
};

TEST_F(PeriodoTabellone, ADataTypedOverWithTheKeyboardIsTheDateTyped)
{
    vm::frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.UpDown1->stepUp(); // floor 1
    avvio.activateWindow();
    // The server sends keys to the window that has the focus, so nothing may be typed before this
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&avvio));
    ASSERT_EQ(avvio.Al->text(), QStringLiteral("18/12/2026"));

    mani.clic(avvio.Al, nelTesto(avvio.Al));
    ASSERT_TRUE(avvio.Al->hasFocus());
    EXPECT_EQ(avvio.Al->selectedText(), QStringLiteral("18/12/2026")) << "the text selected on entry";
    mani.tasto("a", Qt::ControlModifier);
    mani.scrivi(QStringLiteral("21/12/2026"));
    mani.tasto("Return");
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("21/12/2026"));
    // The text and the date behind it are checked apart, since the box could show one and hold the
    // other.
    EXPECT_EQ(avvio.Al->value(), vm::DateTime::fromDate(2026, 12, 21));
    fotografaSchermo(QStringLiteral("desktop-tabellone-a-data.png"));

    // The message is announced before the keys, because it comes up while Return is being handled.
    // November has 30 days, so 31/11/2026 is refused and the box goes back to the 21st.
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    mani.tasto("a", Qt::ControlModifier);
    mani.scrivi(QStringLiteral("31/11/2026"));
    mani.tasto("Return");
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("21/12/2026"));

    // One day on with the arrow beside it, redrawn after the delay; a room clicked is booked to the 22nd.
    const int prima = avvio.aggiornamenti();
    mani.clic(avvio.PiuPartenza, avvio.PiuPartenza->rect().center());
    // The redraw comes later than the click, so the test waits for the counter to pass the value
    // read before clicking, for 5 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return avvio.aggiornamenti() > prima; }, 5000));
    EXPECT_EQ(avvio.Al->text(), QStringLiteral("22/12/2026"));
    vm::frontdesk::RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("101")));
    ASSERT_NE(cella, nullptr);
    mani.clic(cella, cella->rect().center());
    ASSERT_EQ(target.shows.size(), 1u);
    // One request for one room, from the clock's day to the day reached with the arrow.
    EXPECT_EQ(target.shows[0].rooms, (std::vector<std::array<QString, 3>>{
                                         {QStringLiteral("101"), QStringLiteral("17/12/2026"), QStringLiteral("22/12/2026")}}));
}

class SituazioneSulDesktop : public vm::authorities::test::StampeAutoritaTest
{
protected:
    vm::test::EventiReali mani{qEnvironmentVariable("DISPLAY")};
};

TEST_F(SituazioneSulDesktop, DalEmptiedWithBackspacesAndTypedAgainIsTheDayPrinted)
{
    // Room 101 is booked from 1 to 30 July 2025, which covers every day the test prints.
    archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
    archivio.rigaCamera(archivio.prenotazione(), QStringLiteral("101"), giorno(1, 7, 2025), giorno(30, 7, 2025));
    auto &f = forms.show<vm::authorities::F_StampaSituazione>();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    mani.clic(f.Dal, nelTesto(f.Dal));
    ASSERT_TRUE(f.Dal->hasFocus());
    // End puts the cursor after the last character, so ten Backspaces take away the ten characters
    // of a dd/mm/yyyy date one at a time, through every incomplete date down to an empty box.
    mani.tasto("End");
    for (int i = 0; i < 10; ++i)
        mani.tasto("BackSpace");
    mani.scrivi(QStringLiteral("19/07/2025"));
    // Dal is left by a click elsewhere, without Return, so its date has to hold on losing the
    // focus; Al is confirmed with Return.
    mani.clic(f.Al, nelTesto(f.Al));
    ASSERT_TRUE(f.Al->hasFocus());
    mani.tasto("a", Qt::ControlModifier);
    mani.scrivi(QStringLiteral("21/07/2025"));
    mani.tasto("Return");
    EXPECT_EQ(f.Dal->text(), QStringLiteral("19/07/2025"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("21/07/2025"));
    fotografaSchermo(QStringLiteral("desktop-stampa-situazione.png"));

    // Clicking the picture ticks the PDF option, which sends the print to a file the test can read
    // back.
    mani.clic(f.Picture1, f.Picture1->rect().center());
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    mani.clic(f.Command1, f.Command1->rect().center());
    EXPECT_EQ(f.StampaGen.ParameterFields, (QStringList{"Dal;19/07/2025;TRUE", "al;21/07/2025;TRUE"}));
    // The file printed, read back: the days typed, and none beside them.
    const QString testo = pdfText(pdfStampato()).simplified();
    // Both ends of the period are printed, so 19 to 21 July gives three headings. The text had its
    // white space simplified, so a line break inside a heading does not hide it.
    for (const char *giorno : {"19/07/2025", "20/07/2025", "21/07/2025"})
        EXPECT_TRUE(testo.contains(QStringLiteral("SITUAZIONE DEL: ") + QString::fromLatin1(giorno))) << giorno;
    // The count shows that no other day was printed; the loop alone would not notice one.
    EXPECT_EQ(testo.count(QStringLiteral("SITUAZIONE DEL:")), 3) << testo.toStdString();
}

} // namespace
