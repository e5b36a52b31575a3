/*
 * Checks the notice window that MostraMessaggio opens: which controls a kind shows, and how the
 * notice goes away. The last two arguments steer it: a time in milliseconds, where 0 means no
 * timer, and a flag that makes the call wait until the notice has closed. Since the other calls
 * return while the notice is still open, the tests pump events themselves through closesWithin and
 * look at the registry to see whether it is gone.
 */
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/MessaggioBox.h"

#include "support/QtPrinters.h"

#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::shared;

namespace {

class MessaggioBoxTest : public ::testing::Test
{
protected:
    // Runs events until the notice has gone (true) or the time is up.
    bool closesWithin(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        // Being loaded is tested before the time, so a notice already gone gives true without
        // running an event. Pumping here is what lets the notice's own timer fire.
        while (forms.isLoaded<MessaggioBox>() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return !forms.isLoaded<MessaggioBox>();
    }
    // Valid only while a notice is loaded, as the pointer found is not checked. Fetch it anew
    // after a notice has closed; a kept reference would point at the old one.
    MessaggioBox &box() { return *forms.find<MessaggioBox>(); }

    vm::ui::FormRegistry forms;
};

TEST_F(MessaggioBoxTest, ConfirmationClosesItselfAfterItsTime)
{
    QElapsedTimer clock;
    clock.start();
    MostraMessaggio(forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 1500, 0);
    EXPECT_LT(clock.elapsed(), 1200); // the call returns at once, long before the notice's time
    ASSERT_TRUE(forms.isLoaded<MessaggioBox>());
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().windowTitle(), "Velmora");
    EXPECT_EQ(box().Scritta->toPlainText(), "Operazione Effettuata!");
    EXPECT_TRUE(box().Immagineok->isVisible());
    EXPECT_FALSE(box().ImmagineErrore->isVisible());
    EXPECT_FALSE(box().Si->isVisible());
    EXPECT_TRUE(box().durata->isActive());
    EXPECT_EQ(box().durata->interval(), 1500);

    EXPECT_TRUE(closesWithin(4000));
    // 5% of 1500 is 75, so the timer could fire at 1425; 1350 leaves some room below that.
    EXPECT_GE(clock.elapsed(), 1350); // a coarse timer may fire up to 5% early
}

TEST_F(MessaggioBoxTest, WithoutATimeItWaitsForAClick)
{
    MostraMessaggio(forms, QStringLiteral("Errore"), QStringLiteral("Errore di stampa"), 0, 0);
    EXPECT_TRUE(box().ImmagineErrore->isVisible());
    EXPECT_FALSE(box().durata->isActive());
    EXPECT_FALSE(closesWithin(700));
    // A text widget that scrolls receives its mouse events on the viewport, so the click goes
    // there and not to the widget itself.
    QTest::mouseClick(box().Scritta->viewport(), Qt::LeftButton);
    EXPECT_TRUE(closesWithin(500));
}

TEST_F(MessaggioBoxTest, KindsArrangeTheirOwnControls)
{
    // Kinds are matched with their case: "conferma" is not "Conferma", so the text appears without
    // a picture.
    MostraMessaggio(forms, QStringLiteral("conferma"), QStringLiteral("minuscolo"), 0, 0);
    for (const QLabel *picture : {box().Immagineok, box().ImmagineInformazione, box().ImmagineErrore, box().ImmagineDomanda,
                                  box().ImmagineAttenzione})
        EXPECT_FALSE(picture->isVisible()) << picture->objectName().toStdString();
    EXPECT_EQ(box().Scritta->toPlainText(), "minuscolo");
    forms.unload<MessaggioBox>();
    ASSERT_TRUE(closesWithin(100));

    MostraMessaggio(forms, QStringLiteral("Informazione"), QStringLiteral("Backup in corso attendere ..."), 0, 0);
    EXPECT_TRUE(box().ImmagineInformazione->isVisible());
    EXPECT_EQ(box().Frame1->palette().color(QPalette::Window), QColor(255, 255, 192));
    forms.unload<MessaggioBox>();

    // Follows directly on the yellow Informazione notice, so a colour carried over from one notice
    // to the next would show up here.
    MostraMessaggio(forms, QStringLiteral("InputBox"), QStringLiteral("Valore"), 0, 0);
    EXPECT_TRUE(box().CampoInput->isVisible());
    EXPECT_TRUE(box().Ok->isVisible());
    EXPECT_FALSE(box().Si->isVisible());
    // A new notice starts from its designed state.
    EXPECT_NE(box().Frame1->palette().color(QPalette::Window), QColor(255, 255, 192));
    QTest::mouseClick(box().Ok, Qt::LeftButton);
    EXPECT_TRUE(closesWithin(500));

    MostraMessaggio(forms, QStringLiteral("Domanda"), QStringLiteral("Procedere?"), 0, 0);
    for (const QPushButton *b : {box().Si, box().No, box().Annulla})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    QTest::mouseClick(box().No, Qt::LeftButton); // any of them only closes it
    EXPECT_TRUE(closesWithin(500));
}

TEST_F(MessaggioBoxTest, ModalNoticeReturnsWhenItHasClosed)
{
    QElapsedTimer clock;
    clock.start();
    bool shownDuringCall = false;
    // This can only run inside the event loop of the waiting call. If the call returned at once,
    // the flag would still be false when it is checked.
    QTimer::singleShot(50, &forms, [&] { shownDuringCall = forms.isLoaded<MessaggioBox>() && box().isVisible(); });
    MostraMessaggio(forms, QStringLiteral("Conferma"), QStringLiteral("Esportate 3 schede di notifica!"), 300, 1);
    // 300 less the 5% of a coarse timer is 285, so 280 still proves that the call waited for the
    // notice to time out.
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_TRUE(shownDuringCall);
    EXPECT_TRUE(closesWithin(100));
}

} // namespace
