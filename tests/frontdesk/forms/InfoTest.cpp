/*
 * Opens the contact box from the main window's menu and from the start-up form, and acts on it
 * while it is modal. Since the call that opens the box does not return until it is closed, withBox
 * runs the test's steps from a timer inside the box's own event loop. Links are collected in
 * opened through a replaced apriCollegamento, so nothing is launched and the commands can be
 * compared afterwards.
 */
#include "frontdesk/forms/StartUpFormTestSupport.h"
#include "frontdesk/forms/info.h"

#include "support/TestPictures.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vm::frontdesk;

namespace {

class InfoTest : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        // The contacts and the link handler are in place before the base set-up runs.
        ctx.assistenza.email = QStringLiteral("assistenza@velmora.example");
        ctx.assistenza.sitoWeb = QStringLiteral("www.velmora.example");
        ctx.assistenza.telefono = QStringLiteral("0541 000000");
        ctx.apriCollegamento = [this](const QString &program, const QStringList &arguments) {
            opened << program + u' ' + arguments.join(u' ');
            return true;
        };
        StartUpProgram::SetUp();
    }

    // Runs `open`, which shows the box modally; `use` acts on it once it shows, and closes it.
    void withBox(const std::function<void()> &open, const std::function<void(info &)> &use)
    {
        // Stays false if open() returns without a box having shown; without it, such a run would
        // skip the checks in `use` and pass.
        bool shown = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            info *box = forms.find<info>();
            // The timer may fire before the box is up; it then simply tries again at the next
            // round.
            if (!box || !box->isVisible())
                return;
            // Stopped before `use`, whose steps may process events and would otherwise enter this
            // handler again.
            look.stop();
            shown = true;
            use(*box);
        });
        look.start(0);
        open();
        // Needed when no box appeared and the timer is still running.
        look.stop();
        settle();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(forms.isLoaded<info>()) << "unloaded when closed";
    }

    static void pointAt(QWidget *widget)
    {
        // Sent straight to the widget with no button held, so the result does not depend on where
        // the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }

    QStringList opened;
};

TEST_F(InfoTest, InfoShowsTheMakersContactsAndOpensThemAsLinks)
{
    useArchive();
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    ASSERT_TRUE(avvio.mInfo->isEnabled());
    withBox([&] { avvio.mInfo->trigger(); }, [&](info &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
        EXPECT_TRUE(box.isModal() || QApplication::activeModalWidget() == &box);
        EXPECT_TRUE(box.info_email->isHidden());
        EXPECT_TRUE(box.EvidenziaWWW->isHidden());

        // The pointer lights the link it is on, and the background puts both out.
        pointAt(box.VisibileInfo);
        EXPECT_FALSE(box.info_email->isHidden());
        EXPECT_TRUE(box.EvidenziaWWW->isHidden());
        pointAt(box.VisibileWWW);
        EXPECT_TRUE(box.info_email->isHidden());
        EXPECT_FALSE(box.EvidenziaWWW->isHidden());
        pointAt(&box);
        EXPECT_TRUE(box.info_email->isHidden());
        EXPECT_TRUE(box.EvidenziaWWW->isHidden());
        pointAt(box.VisibileInfo);
        vm::test::TestPictures::save(box.grab(), QStringLiteral("info.png"));

        QTest::mouseClick(box.VisibileInfo, Qt::LeftButton);
        QTest::mouseClick(box.VisibileWWW, Qt::LeftButton);
        box.annulla->click();
    });
    EXPECT_EQ(opened, (QStringList{QStringLiteral("xdg-open mailto:assistenza@velmora.example"),
                                   QStringLiteral("xdg-open https://www.velmora.example")}));
    EXPECT_TRUE(dialogs.prompts().isEmpty()); // nothing is said about the links
}

TEST_F(InfoTest, TheCreditLineOfTheStartUpFormShowsItTooAndAContactNotGivenIsNotALink)
{
    // Emptied after SetUp has filled it, and before the form starts.
    ctx.assistenza.email.clear();
    F_AvvioSelezioneUtente &form = start();
    withBox([&] {
        QTest::mouseClick(form.by, Qt::LeftButton);
    }, [&](info &box) {
        EXPECT_TRUE(box.VisibileInfo->isHidden());
        EXPECT_FALSE(box.VisibileWWW->isHidden());
        // A hidden label cannot be clicked, so its handler is called directly: with no address it
        // must open nothing.
        box.VisibileInfo_Click();
        box.close(); // the close box closes it too
    });
    EXPECT_TRUE(opened.isEmpty());
    // Closing the box must not be taken for leaving the program.
    EXPECT_FALSE(dialogs.exitRequested());
}

} // namespace
