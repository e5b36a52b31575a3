// The main window's ways out with a form holding unsaved work, the forms' windows beside it, and
// the floor the board opens on.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/Operatore.h"
#include "support/TestPictures.h"

#include "frontdesk/forms/RoomBoard.h"

#include "ui/Dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using vm::ui::Answer;
using vm::ui::Buttons;

namespace {

// A form of another area with a booking half typed.
class SchedaAperta : public vm::ui::Form
{
public:
    explicit SchedaAperta(vm::ui::Dialogs &dialogs) : m_dialogs(dialogs) { resize(400, 300); }
    bool modificata = true;
    int salvataggi = 0;
    bool hasUnsavedChanges() const override { return modificata; }
    bool confirmClose() override
    {
        return askToSave(m_dialogs, QStringLiteral("Salvare le modifiche apportate?"), vm::ui::Icon::Critical, [this] {
            ++salvataggi;
            modificata = false;
            return true;
        });
    }

private:
    vm::ui::Dialogs &m_dialogs;
};

class AvvioUscita : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archive = useBoardArchive();
        forms.setFactory<SchedaAperta>(std::function<SchedaAperta *()>([this] { return new SchedaAperta(dialogs); }));
    }
    void TearDown() override
    {
        if (auto *scheda = forms.find<SchedaAperta>())
            scheda->modificata = false;
        forms.unloadAll();
        settle();
    }
    QString archive;
};

TEST_F(AvvioUscita, EveryWayOutAsksTheOpenFormAboutItsUnsavedWork)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    SchedaAperta &scheda = forms.show<SchedaAperta>();
    forms.show(&avvio);

    // "FINE": the form's question; "Annulla" goes back to it and the program goes on.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).buttons(Buttons::YesNoCancel).answer(Answer::Cancel);
    avvio.Fine->click();
    EXPECT_FALSE(dialogs.exitRequested());
    EXPECT_EQ(forms.activeForm(), &scheda);

    // The main window's close button ends the program as "FINE" does, after the same question.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    vm::test::premiChiudi(avvio);
    EXPECT_FALSE(dialogs.exitRequested());
    EXPECT_TRUE(forms.isLoaded(&avvio));

    // File > Fine asks its own question first, then the form's.
    dialogs.expectMessage(QStringLiteral("Terminare la sesione di lavoro?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    avvio.mFine->trigger();
    EXPECT_EQ(scheda.salvataggi, 1);
    EXPECT_EQ(dialogs.exitRequests(), QList<int>{0});

    // Nothing unsaved: "FINE" ends at once.
    avvio.Fine->click();
    EXPECT_EQ(dialogs.exitRequests(), (QList<int>{0, 0}));
}

TEST_F(AvvioUscita, AMaximisedFormLetsTheMainWindowComeInFrontWithItsMenusAndMinimisedLeavesItShown)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_EQ(forms.mainWindow(), &avvio);
    SchedaAperta &scheda = forms.show<SchedaAperta>();
    scheda.modificata = false;
    scheda.showMaximized();
    settle();
    ASSERT_NE(scheda.windowHandle(), nullptr);
    EXPECT_EQ(scheda.windowHandle()->transientParent(), nullptr) << "not kept above the main window";
    EXPECT_EQ(scheda.windowType(), Qt::Window) << "a window of its own, in the task bar";
    EXPECT_EQ(avvio.windowType(), Qt::Window);

    // Alt+Tab or the task bar: the window system activates the main window, which comes in front.
    forms.setFollowWindowActivation(true);
    avvio.raise();
    avvio.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&avvio));
    settle();
    EXPECT_EQ(forms.activeForm(), &avvio);

    // Its menus open and take a choice.
    QMenu *utility = avvio.mUtility;
    QTest::mouseClick(avvio.menuBar, Qt::LeftButton, {}, avvio.menuBar->actionGeometry(utility->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(utility));
    EXPECT_TRUE(utility->isVisible());
    QPixmap schermo = avvio.grab();
    {
        QPainter pittore(&schermo);
        pittore.drawPixmap(avvio.mapFromGlobal(utility->mapToGlobal(QPoint(0, 0))), utility->grab());
    }
    vm::test::TestPictures::save(schermo, QStringLiteral("finestra-principale-davanti-alla-scheda.png"));
    QTest::keyClick(utility, Qt::Key_Escape);
    EXPECT_FALSE(utility->isVisible());

    // The form minimised: the main window stays on the screen.
    forms.show(&scheda);
    scheda.showMinimized();
    settle();
    EXPECT_TRUE(avvio.isVisible());
    EXPECT_FALSE(avvio.isMinimized());
}

TEST_F(AvvioUscita, TheBoardOpensOnTheFirstFloorThatHasRooms)
{
    test::addRoom(archive, QStringLiteral("201"), 2, 0, 0);
    test::addRoom(archive, QStringLiteral("202"), 2, 1, 0);
    test::addRoom(archive, QStringLiteral("401"), 4, 0, 0);
    Avvio &avvio = loginAs(QStringLiteral("Amministratore")); // no floor remembered: 0, which has none
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("2"));
    EXPECT_EQ(avvio.tabellone->cellCount(), 2);

    // The room plan takes the rooms off a floor: the board moves to the first that has some.
    vm::db::Database::open(archive).execute(QStringLiteral("DELETE FROM TabellaStrutturaCamere WHERE NroPiano = 2"));
    stato.richieste.GrigliaDaRicreare = true;
    avvio.Aggiorna_Click();
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("4"));
    EXPECT_EQ(avvio.tabellone->cellCount(), 1);
}

} // namespace
