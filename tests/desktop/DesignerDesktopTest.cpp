// Quirendal's designer on a real X server: fields dragged from the list with the real pointer,
// pressed, moved across the window and released as a hand does, the window system grabbing the
// pointer and sending every move to the list pressed.
#include "EventiReali.h"

#include "companion/forms/ConfigurazioneStampeFixture.h"

#include "support/TestPictures.h"

#include "companion/forms/GeometriaTwips.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {

using vm::companion::ConfigurazioneStampe;

class DesignerSulDesktop : public vm::companion::test::ConfigurazioneStampeFixture
{
protected:
    QPoint voce(ConfigurazioneStampe &f, int riga) const
    {
        return f.ListCampiSpeciali->visualItemRect(f.ListCampiSpeciali->item(riga)).center();
    }
    vm::test::EventiReali mani{qEnvironmentVariable("DISPLAY")};
};

TEST_F(DesignerSulDesktop, FieldsDraggedOntoTheBlueBodyBandAndByTheEdgeLandInsideThePage)
{
    ConfigurazioneStampe &f = apriAttiva();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QRect riga = f.CorpoST->geometry();
    ASSERT_GT(f.CorpoTotST->geometry().bottom(), riga.bottom() + 40);

    // On the blue band, under the body row.
    const QPoint sullaBanda(riga.width() / 2, riga.height() + 40);
    mani.trascina(f.ListCampiSpeciali->viewport(), voce(f, 1), f.CorpoST, sullaBanda);
    ASSERT_EQ(f.CampoCorpoST.indexes(), QList<int>{1});
    EXPECT_NEAR(f.CampiStampa[1].x, sullaBanda.x() * 15 - 850.5, 1e-9);
    EXPECT_TRUE(f.CorpoST->rect().contains(f.CampoCorpoST[1].geometry()));
    EXPECT_TRUE(f.CampoCorpoST[1].isVisible());

    // By the header's left edge.
    mani.trascina(f.ListCampiSpeciali->viewport(), voce(f, 0), f.IntestazioneST, QPoint(2, 30));
    ASSERT_NE(f.CampoIntestazioneSt.value(2), nullptr);
    EXPECT_DOUBLE_EQ(f.CampiStampa[2].x, 0);
    EXPECT_EQ(f.SelDX->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.IntestazioneST->rect().contains(f.CampoIntestazioneSt[2].geometry()));
    vm::test::TestPictures::save(QGuiApplication::primaryScreen()->grabWindow(0), QStringLiteral("desktop-quirendal-campi-trascinati.png"));

    scriviNome(f, QStringLiteral("Sul desktop"));
    registraNuova(f);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa WHERE SezioneST = 'CorpoST'"), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa WHERE SezioneST = 'IntestazioneST' AND x = 0"), 1);
}

} // namespace
