// The main window's ways out with a form holding unsaved work, the windows it owns, and the floor
// the board opens on.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/Operatore.h"

#include "frontdesk/forms/RoomBoard.h"

#include "ui/Dialogs.h"

#include <QAction>
#include <QLineEdit>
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

TEST_F(AvvioUscita, TheFormsOpenedOverTheMainWindowStayAboveIt)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_EQ(forms.mainWindow(), &avvio);
    SchedaAperta &scheda = forms.show<SchedaAperta>();
    scheda.modificata = false;
    ASSERT_NE(scheda.windowHandle(), nullptr);
    EXPECT_EQ(scheda.windowHandle()->transientParent(), avvio.windowHandle());
    EXPECT_EQ(avvio.windowType(), Qt::Window);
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
